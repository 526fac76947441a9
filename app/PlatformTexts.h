// Names of the platform and of processor architectures as the program shows
// and sends them. The one place that knows each platform's wording.
#pragma once

class QString;

enum class DvPlatform
{
    MacOS,
    Windows,
    Linux,
};

// The platform this build runs on.
DvPlatform currentPlatform();

// "Mac", "Windows" or "Linux".
QString platformName(DvPlatform platform);
QString platformName();

// The display name of a toolkit architecture text (QSysInfo's "arm64",
// "x86_64"), compared without regard to case; empty for any other text.
// macOS: "Apple Silicon" and "Intel"; elsewhere "ARM64" and "x86-64".
QString architectureDisplayName(QString const& architecture, DvPlatform platform);
QString architectureDisplayName(QString const& architecture);
