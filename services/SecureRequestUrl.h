// The program's own requests go out over TLS only: whatever scheme an
// address was written with, and whatever the "UseHttps" preference holds.
#pragma once

class QString;
class QUrl;

// Sets the address's scheme to "https". Without TLS the address is left as
// it is, error receives the reason, and the result is false: the caller must
// not send the request.
bool secureRequestUrl(QUrl& url, QString* error = nullptr);
bool secureRequestUrl(QUrl& url, bool tlsAvailable, QString* error);
