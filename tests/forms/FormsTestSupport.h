// Shared helpers of the form tests: JSON written in the test, a plain icon
// and the size of a Base64 PNG.
#pragma once

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>

inline QJsonObject json(char const* text)
{
    QJsonParseError error;
    QJsonObject const object = QJsonDocument::fromJson(QByteArray(text), &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return object;
}

// Indented text, so a failing comparison shows where records differ.
inline QString pretty(QJsonObject const& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

inline QIcon plainIcon(int width = 128, int height = 128, QColor const& color = Qt::red)
{
    QPixmap pixmap(width, height);
    pixmap.fill(color);
    return QIcon(pixmap);
}

inline QSize pngSize(QString const& base64)
{
    return QImage::fromData(QByteArray::fromBase64(base64.toLatin1()), "PNG").size();
}
