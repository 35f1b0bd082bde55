#pragma once

namespace tovel {

// An RGB triple, 0 to 255 each.
struct Rgb
{
    int red;
    int green;
    int blue;
    bool operator==(const Rgb &o) const
    {
        return red == o.red && green == o.green && blue == o.blue;
    }
};

inline constexpr Rgb GRIS_CLARO{222, 222, 222};
inline constexpr Rgb GREY_NOT_POSITIVE{127, 127, 127};
// Input quantities of a page's first mode are green, of its second blue.
inline constexpr Rgb COLOR_INPUT[2] = {{0, 150, 0}, {0, 0, 230}};

// Colour rules of the sheets, asked again for every cell at every refresh.
inline Rgb BCOLOR_GRID()
{
    return GRIS_CLARO;
}
inline Rgb FCOLOR_GRID()
{
    return {0, 0, 0};
}
inline Rgb COLOR_RESULTADO()
{
    return {255, 0, 0};
}

// The quantity colour of an input sheet (and of a paddock editor's editable
// columns): grey for 0 or less, else the colour of the mode's page position.
inline Rgb inputQuantityColour(double quantity, int pagePosition)
{
    if (quantity <= 0)
        return GREY_NOT_POSITIVE;
    return COLOR_INPUT[pagePosition == 2 ? 1 : 0];
}

} // namespace tovel
