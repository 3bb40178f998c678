/*
 * Converts between bytes and QString by two separate routes: text as UTF-8, file names through
 * QFile's encoding.
 */
#include "platform/QtText.h"

#include <QFile>
#include <QStringDecoder>

namespace zonemap {

QString ToQString(std::string_view bytes) {
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  // Stateless makes a sequence cut off at the end an error instead of keeping it for a next call,
  // so a lone final byte E9 falls back to Latin-1.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(view);
  if (!utf8.hasError()) return text;
  return QString::fromLatin1(view);
}

std::string ToBytes(const QString& text) { return text.toUtf8().toStdString(); }

QString FileNameToQString(const std::string& fileName) {
  return QFile::decodeName(QByteArray(fileName.data(), static_cast<qsizetype>(fileName.size())));
}

std::string FileNameFromQString(const QString& fileName) {
  return QFile::encodeName(fileName).toStdString();
}

}  // namespace zonemap
