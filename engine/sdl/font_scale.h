// Making one nominal size mean the same in every script: a font's letters are compared with the
// Latin interface font's, and the font is opened that much larger or smaller.
#pragma once

typedef struct _TTF_Font TTF_Font;

// The height of a font's small letters, in pixels at the size it was opened: the ink of its "x"
// where it has one (Latin, Cyrillic, and the Japanese fonts, whose Latin letters are drawn
// to match their kana), else the median top of the Arabic letters that rise no higher than the
// body of the script (seen, sad, meem, heh, ain), the Arabic counterpart of the x-height.
// 0 when the font has none of these.
float SmallLetterHeight(TTF_Font* font);

// The factor that gives a font's small letters the reference font's height (both opened at one
// size); 1 when either cannot be measured. Kept within [0.5, 2].
float FontScaleFactor(TTF_Font* font, TTF_Font* reference);
