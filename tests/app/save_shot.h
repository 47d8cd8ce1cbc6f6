#pragma once
// With LYROVA_SCREENSHOT_DIR set, the windows' tests keep their pictures
// there for the documentation; without it nothing is written.

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QTest>

namespace lyrova::test {

inline void SaveShot(const QImage& image, const char* name) {
  const QByteArray dir = qgetenv("LYROVA_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  QVERIFY(image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name)));
}

}  // namespace lyrova::test
