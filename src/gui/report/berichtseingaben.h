#pragma once

#include "core/report/berichtstext.h"

namespace tarvelin {

class Hauptform;

/// What the report writer and the pie chart read of the main window at this moment: the selected substance,
/// species, criterion and fish-meal type, the four option boxes, and the start screen's maker line and date.
Berichtseingaben berichtseingaben(Hauptform &h);

} // namespace tarvelin
