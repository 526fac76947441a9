// Byte and text utilities that build no math: gzip members, the CRC-16 of a
// file, the copyright test of heading texts, clearing secrets before release,
// and the block scrambler the online service's requests use.
#pragma once

class CString;
class QByteArray;
class QString;

// One gzip member of the data at the zlib level given; empty on any failure.
QByteArray gzip(QByteArray const& data, int level);
// The data of one gzip member; empty on any failure, when the input is shorter
// than 18 bytes, when the member inflates to more than maxOutput bytes, or
// when its length or CRC-32 disagrees with the trailer.
QByteArray gunzip(QByteArray const& data);
QByteArray gunzip(QByteArray const& data, long long maxOutput);
// The largest member gunzip inflates by default.
constexpr long long kGunzipDefaultLimit = 256ll * 1024 * 1024;

// CRC-16/X-25 of the bytes ("123456789" gives 0x906E, no bytes 0).
unsigned short crc16X25(char const* data, long long length);
// Whether the CRC-16/X-25 of the file equals value; false when it does not open.
bool verifyChecksum(QString const& path, unsigned short value);

// Whether the text, upper-cased and without blanks, hyphens, underscores,
// full stops and plus signs, holds copyright language.
bool containsCopyrightLanguage(CString text);

// Overwrite the characters (bytes) this object holds, then release them. A
// copy that shared the data keeps its own text.
void secureClearString(QString& s);
void secureClearData(QByteArray& data);
// The overwriting step alone: afterwards the object's own storage (never a
// shared copy's) holds only the clearing pattern.
void secureOverwrite(QString& s);
void secureOverwrite(QByteArray& data);

// Five bytes out for every four in, u x K mod 256 with K the 5 x 5 key (at
// least 25 bytes), one random filler byte a block.
QByteArray encryptHillCipher(QByteArray const& data, QByteArray const& key);
