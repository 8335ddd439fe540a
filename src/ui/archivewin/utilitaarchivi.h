// The main window's archive utilities ("[Utilità Database]"): the analysis of an archive
// file and the comparison of the Lotto archive with another archive file, their reports
// written whole and opened in the desktop's text editor.
#pragma once

class QWidget;

// "A&nalisi Archivio...": asks a file; the report "analisi archivio <game>.txt" in the
// documents folder.
void AnalisiArchivio(QWidget *owner);
// "Con&fronta archivio...": asks the file to compare and where to write the log.
void ConfrontaArchivi(QWidget *owner);
