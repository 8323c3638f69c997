// The titles of the generated paintings: the build writes them beside the pictures
// (paintings.tsv of the resource root: name, folder, index, English title, then one column per
// language, "title_<code>" with the codes of Diller).
#pragma once

#include <string>

#include "core/enums.h"
#include "engine/resources.h"

// The title of the painting a picture shows, in the current language (KayitOyun's), found by the
// name of the file the picture comes from (a gallery slot links to its painting's file). The
// English title stands in where the language's cell is empty or missing; "" when the picture or
// its painting is unknown.
std::string TabloAdi(const engine::Picture* resim);
// The same in a given language.
std::string TabloAdi(const engine::Picture* resim, Diller dil);
