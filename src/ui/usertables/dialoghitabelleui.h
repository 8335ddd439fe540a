// The dialogs of the user-tables store, on the program's input box, question box, check-list
// dialog and save-as dialog.
#pragma once

void InstallaDialoghiTabelle();
