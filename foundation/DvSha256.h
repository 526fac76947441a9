// SHA-256 (FIPS 180-4) of a byte array.
#pragma once

#include <QByteArray>

// The 32-byte digest as raw bytes, not hex. A null array counts as empty.
QByteArray dvSha256(QByteArray const& data);
