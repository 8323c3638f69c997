// The titles of the generated paintings: the build writes them beside the pictures
// (paintings.tsv of the resource root: name, folder, index, title).
#pragma once

#include <string>

#include "engine/resources.h"

// The title of the painting a picture shows, found by the name of the file the picture comes
// from (a gallery slot links to its painting's file); "" when the picture or its title is unknown.
std::string TabloAdi(const engine::Picture* resim);
