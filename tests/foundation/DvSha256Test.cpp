#include "foundation/DvSha256.h"

#include <gtest/gtest.h>

namespace {

struct ShaCase
{
    char const* label;
    QByteArray input;
    char const* hex;
};

QByteArray repeated(char c, int n) { return QByteArray(n, c); }

TEST(DvSha256, MatchesPublishedAndReferenceDigests)
{
    ShaCase const cases[] = {
        {"empty", QByteArray(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", QByteArray("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"448 bits", QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"896 bits",
            QByteArray("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmn"
                       "opqrstnopqrstu"),
            "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        // Padding moves from one final block to two between 55 and 56 bytes.
        {"55 a", repeated('a', 55), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {"56 a", repeated('a', 56), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {"63 a", repeated('a', 63), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {"64 a", repeated('a', 64), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {"65 a", repeated('a', 65), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
        {"million a", repeated('a', 1000000), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (ShaCase const& c : cases) {
        QByteArray const digest = dvSha256(c.input);
        EXPECT_EQ(digest.size(), 32) << c.label;
        EXPECT_EQ(digest.toHex(), QByteArray(c.hex)) << c.label;
    }
}

TEST(DvSha256, NullArrayHashesAsEmpty)
{
    EXPECT_EQ(dvSha256(QByteArray()).toHex(),
        QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}

TEST(DvSha256, BinaryInputWithZeroBytes)
{
    // Every byte value, so no byte is treated as a terminator.
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    EXPECT_EQ(dvSha256(all).toHex(), QByteArray("40aff2e9d2d8922e47afd4648e6967497158785fbd1da870e7110266bf944880"));
}

} // namespace
