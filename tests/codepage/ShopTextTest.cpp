// Every hand-written shop file (QBX.INI, marker files, layout files) is decoded here.

#include "codepage/ShopText.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using codepage::DecodeShopText;
using codepage::DecodeWindows1252;
using codepage::Windows1252Byte;
using codepage::Windows1252Unit;

TEST(ShopText, Utf8OrTheWindowsCodePage) {
  EXPECT_EQ(DecodeShopText(QByteArray("Poblaci\xc3\xb3n")), QStringLiteral("Población"));
  EXPECT_EQ(DecodeShopText(QByteArray("Poblaci\xf3n")), QStringLiteral("Población"));
  EXPECT_EQ(DecodeShopText(QByteArray("\xef\xbb\xbf[PATH]")), QStringLiteral("[PATH]"));
}

// 0x80-0x9F is where Windows-1252 and Latin-1 part ways: a Latin-1 decoder would give C1 controls.
TEST(ShopText, BytesWhereWindows1252DiffersFromLatin1) {
  const struct {
    char byte;
    char16_t expected;
  } cases[] = {
      {'\x80', u'€'}, {'\x82', u'‚'}, {'\x85', u'…'}, {'\x8A', u'Š'},    {'\x8C', u'Œ'},
      {'\x91', u'‘'}, {'\x92', u'’'}, {'\x93', u'“'}, {'\x94', u'”'},    {'\x96', u'–'},
      {'\x97', u'—'}, {'\x99', u'™'}, {'\x9F', u'Ÿ'}, {'\x81', u'\x81'}, {'\x9D', u'\x9D'},
  };
  for (const auto& c : cases) {
    const QByteArray bytes = QByteArray("Precio ") + c.byte;
    EXPECT_EQ(DecodeShopText(bytes), QStringLiteral("Precio ") + QChar(c.expected))
        << static_cast<int>(static_cast<unsigned char>(c.byte));
    EXPECT_EQ(DecodeWindows1252(QByteArray(1, c.byte)), QString(QChar(c.expected)));
  }
}

TEST(ShopText, NotepadUnicodeFilesByTheirByteOrderMark) {
  const QString expected = QStringLiteral("[PATH]\r\nSERVER=127.0.0.1,1 €");
  QByteArray littleEndian("\xFF\xFE");
  QByteArray bigEndian("\xFE\xFF");
  for (const QChar c : expected) {
    const auto unit = c.unicode();
    littleEndian += static_cast<char>(unit & 0xFF);
    littleEndian += static_cast<char>(unit >> 8);
    bigEndian += static_cast<char>(unit >> 8);
    bigEndian += static_cast<char>(unit & 0xFF);
  }
  EXPECT_EQ(DecodeShopText(littleEndian), expected);
  EXPECT_EQ(DecodeShopText(bigEndian), expected);
}

} // namespace

// Asc goes back through the same table Chr and the file decoding go forward through.
TEST(ShopText, EveryWindows1252ByteComesBackFromItsCharacter) {
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const char16_t unit = Windows1252Unit(static_cast<unsigned char>(byte));
    EXPECT_EQ(Windows1252Byte(unit), std::optional<unsigned char>(static_cast<unsigned char>(byte)))
        << byte;
  }
  // Outside the code page: Latin-1 controls the table replaced, and characters beyond it.
  for (const char16_t unit : {u'\x80', u'\x9F', u'Ā', u'\u20AD', u'\u2028'}) {
    EXPECT_EQ(Windows1252Byte(unit), std::nullopt) << static_cast<int>(unit);
  }
}
