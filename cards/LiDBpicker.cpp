/*
 * Builds a picker whose swatch 0 stays null, and fills the shared pointer only while empty.
 */
#include "cards/LiDBpicker.h"

LiDBpicker::LiDBpicker() {
    active();
    for (size_t k = 1; k < couleur.size(); ++k) couleur[k] = bRect::make();
    toolSheep = false;
}

namespace LiDB {

LiDBpickerRef colorPicker;

void initColorPicker() {
    if (!colorPicker) colorPicker = LiDBpicker::make();
}

}  // namespace LiDB
