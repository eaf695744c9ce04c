#pragma once
// Detaches every event handler of a window, for tests that call the
// procedures themselves and must not have a bound handler run in between.

#include "platform/controls.h"
#include "platform/form.h"

namespace app_test {

inline void LosHendingar(plat::Form& vindauge) {
    vindauge.onCreate = nullptr;
    vindauge.onResize = nullptr;
    for (plat::Control* c : vindauge.controls()) {
        if (auto* knapp = dynamic_cast<plat::Button*>(c)) knapp->onClick = nullptr;
        if (auto* felt = dynamic_cast<plat::Edit*>(c)) felt->onChange = nullptr;
        if (auto* boks = dynamic_cast<plat::ComboBox*>(c)) boks->onChange = nullptr;
        if (auto* liste = dynamic_cast<plat::ListBox*>(c)) liste->onClick = nullptr;
    }
}

}  // namespace app_test
