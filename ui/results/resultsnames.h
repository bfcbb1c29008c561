#pragma once

// The results window's object names, the one place they are spelled. They
// are the window's outward names: the help pages, the tests, the smoke
// scripts and assistive technology find the controls by them, so they stay
// as they have always been whatever the code calls the controls.

namespace ResultsNames {

inline constexpr char kWindow[] = "risult";
inline constexpr char kPictureFrame[] = "Picture1";
inline constexpr char kChart[] = "Graph1";
inline constexpr char kTotalsGrid[] = "Grid1";
inline constexpr char kViewTabs[] = "viewTabs";
inline constexpr char kCopyNote[] = "copyNote";
inline constexpr char kCopy[] = "Copia";
inline constexpr char kPrint[] = "printfrm";
inline constexpr char kReturn[] = "Esci";
inline constexpr char kReport[] = "reportButton";

} // namespace ResultsNames
