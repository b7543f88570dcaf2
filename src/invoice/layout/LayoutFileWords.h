#pragma once

#include <array>
#include <string_view>

namespace invoice {

// The names a layout file's variables are read by, shared by the code that applies the files and
// the checker that reviews them, so the two cannot disagree about which names count.

// The property words of an element's variables (lbl_1_Caption), in the order they are applied.
inline constexpr std::array<std::string_view, 13> ElementPropertyWords{
    "Visible",  "Caption",  "Top",           "Left",       "Height",    "Width",      "FontName",
    "FontSize", "FontBold", "FontUnderline", "FontItalic", "ForeColor", "BorderStyle"};

// The property words of a free line's variables (LineLibre_3_X1), in the order they are applied.
inline constexpr std::array<std::string_view, 6> FreeLinePropertyWords{
    "Visible", "X1", "Y1", "X2", "Y2", "BorderWidth"};

// The detail file's lines grid: its box, then the separator style between its rows.
inline constexpr std::array<std::string_view, 3> GridBoxVariables{"dbg_Top", "dbg_Left",
                                                                  "dbg_Height"};
inline constexpr std::string_view SeparatorLinesVariable = "dbg_LineasSeparadoras";

} // namespace invoice
