// Where things sit on the play screen, in canvas pixels with (0, 0) the centre and y up: the gauge
// band across the top, the pause button at its right end, the board below them.
#pragma once

namespace yerlesim {

// The gauge band: its frame's centre and size.
inline constexpr float GOSTERGE_Y = 810.0f;
inline constexpr float GOSTERGE_X = -80.0f;
inline constexpr float GOSTERGE_GENISLIK = 860.0f;
inline constexpr float GOSTERGE_YUKSEKLIK = 170.0f;
// The pause button, right of the gauge.
inline constexpr float PAUSE_X = 440.0f;
inline constexpr float PAUSE_BOYUT = 150.0f;
// The lowest point of the gauge and the pause button (the board stays below it).
inline constexpr float UST_BANT_ALT = GOSTERGE_Y - GOSTERGE_YUKSEKLIK * 0.5f;
// The board (and its backdrop) is centred here.
inline constexpr float TAHTA_Y = -125.0f;
// The screen's bottom edge.
inline constexpr float EKRAN_ALT = -960.0f;

}  // namespace yerlesim
