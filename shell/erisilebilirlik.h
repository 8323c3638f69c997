// Erisilebilirlik: what the game says to a screen reader, in the player's language: the names of
// the controls whose caption is an icon, the roles of the controls, the sentences of the live
// region, and the texts the play screen announces. The engine passes them on (engine/accessibility.h).
#pragma once

#include <string>
#include <vector>

// Installs the spoken formatter and the names of the icon controls. Called once at start.
void ErisilebilirlikKur();

namespace erisim {

// A text of the accessible layer in the current language, with {1}, {2}, ... replaced by the
// arguments in order.
std::string Metin(const char* key, const std::vector<std::string>& degerler = {});

}  // namespace erisim
