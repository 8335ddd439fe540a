// The "go to date" step of the board windows: the date given, or one the user picks in the
// calendar dialog starting from the shown draw, turned into the draw of that date or of one
// a day away; a message when there is none.
#pragma once

#include <QDate>
#include <QString>

class QWidget;
class cl_archivio;

// The draw index, or 0 when the dialog was cancelled or no draw matched (after the message).
int ChiediEstrazioneData(QWidget *padre, const cl_archivio &a, int estrazioneMostrata, const QDate &datavai,
                         const QString &paginaAiuto);
