// "Esporta Archivio in &Sistema...": the draws of the current game's search range become a
// new, unsaved betting system shown in a new systems manager window.
#pragma once

class QWidget;
class frmGestSist;

// The manager window showing the system, or nullptr when declined or cancelled.
frmGestSist *EsportaArchivioSistema(QWidget *owner, int gioco);
