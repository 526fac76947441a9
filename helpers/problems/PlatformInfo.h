// Facts about the platform the program runs on, for the log, the user agent
// and feedback.
#pragma once

class QString;

// The operating system's product name followed by " (", the kernel version and ")".
QString getOSVersionName();
