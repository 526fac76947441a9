// The application's colour scheme. The toolkit of this build cannot set a
// colour scheme through its style hints, so a forced light or dark scheme is
// the Fusion style with a light or dark palette, and the platform's own
// choice is the platform's style and palette as they were at start-up.
#pragma once

enum class MColorScheme
{
    Unknown,
    Light,
    Dark,
};

// Light and Dark force the scheme; Unknown gives the choice back to the platform.
void applyApplicationColorScheme(MColorScheme scheme);

// The effective scheme: the forced one, else the one the platform's palette
// shows (dark when its window text is lighter than its window). Unknown
// without a GUI application.
MColorScheme applicationColorScheme();
