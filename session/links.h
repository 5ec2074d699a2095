// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Web addresses the program opens or shows, kept in one place.
namespace Links {

inline constexpr char feedbackPage[] = "https://tiltmend.korvello.org/feedback";
inline constexpr char documentationPage[] = "https://tiltmend.korvello.org/docs/lossless-rotation";

} // namespace Links
