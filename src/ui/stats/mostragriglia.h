// Shows a result grid made by the core in a grid control: cells, formats, Tag, column
// widths and alignments.
#pragma once

struct GrigliaRisultato;
class FlexGrid;

void MostraGriglia(FlexGrid &griglia, const GrigliaRisultato &risultato);
