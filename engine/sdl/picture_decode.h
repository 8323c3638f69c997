// Picture files to surfaces: the decoding half of a picture texture, kept apart from the upload so
// that it can run off the main thread. It touches no renderer and no shared state, so any thread
// may call it (after InitPictureDecoding on the main thread).
#pragma once

#include <SDL.h>

#include <string>

struct DecodedPicture {
    SDL_Surface* surface = nullptr;  // the caller frees it; null when the file could not be read
    int fileWidth = 0;               // the file's own size
    int fileHeight = 0;
    bool opaque = false;  // no pixel lets anything through
    std::string error;    // why there is no surface
};

// Loads the image decoders once; call on the main thread before the first DecodePicture.
void InitPictureDecoding();

// Decodes a picture file. With needW and needH positive and fullSize false, a file larger than
// that (by a margin) comes out smaller: at the least size that still covers needW x needH, with
// the file's aspect kept, shrunk with an area filter. fullSize keeps the file's size (nine-sliced
// pictures, whose rims are in file pixels).
DecodedPicture DecodePicture(const std::string& file, int needW, int needH, bool fullSize);
