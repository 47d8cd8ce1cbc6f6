/*
 * Sets up a throwaway program environment under one temporary folder. It creates bin, disc, cwd
 * and config/lyrova, and points XDG_CONFIG_HOME, XDG_CACHE_HOME and XDG_DATA_HOME into that
 * folder; the destructor puts each variable back as it was. The constructor also resets the
 * in-memory settings values and makes cwd the current folder. Tests then write a song image and
 * settings into the tree, build the window with MakeForm and run it with Start.
 */
#include "tests/app/test_world.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "config/ini_file.h"
#include "config/settings_values.h"

namespace lyrova::test {

TTestWorld::TTestWorld() {
  // Throwing here leaves the environment untouched, because no variable has been changed yet and a
  // destructor does not run for a failed constructor.
  if (!root_.isValid()) throw std::runtime_error("no temporary folder");
  QDir(root_.path()).mkpath("bin");
  QDir(root_.path()).mkpath("disc");
  QDir(root_.path()).mkpath("cwd");
  QDir(root_.path()).mkpath("config/lyrova");
  // Both the flag and the old value are kept because an unset variable and one set to an empty
  // string differ, and the destructor restores whichever was the case.
  hadConfigHome_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
  oldConfigHome_ = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(root_.filePath("config")));
  hadCacheHome_ = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
  oldCacheHome_ = qgetenv("XDG_CACHE_HOME");
  qputenv("XDG_CACHE_HOME", QFile::encodeName(CacheDir()));
  // The singer queue's file too.
  hadDataHome_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
  oldDataHome_ = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QFile::encodeName(DataDir()));
  // The current folder is where a refused image's next try looks: keep it empty.
  QDir::setCurrent(root_.filePath("cwd"));
  // The values in memory are the program's own: each world starts as a fresh program.
  SettingsValues& values = Settings();
  values.SetVideoFileName("");
  values.SetFontName(SettingsValues::kDefaultFontName);
  values.SetFontHeight(SettingsValues::kDefaultFontHeight);
  values.SetFontColor1(SettingsValues::kDefaultFontColor1);
  values.SetFontColor2(SettingsValues::kDefaultFontColor2);
  values.SetFontShadow(SettingsValues::kDefaultFontShadow);
  values.SetStringsCount(SettingsValues::kDefaultStringsCount);
}

TTestWorld::~TTestWorld() {
  if (hadConfigHome_)
    qputenv("XDG_CONFIG_HOME", oldConfigHome_);
  else
    qunsetenv("XDG_CONFIG_HOME");
  if (hadCacheHome_)
    qputenv("XDG_CACHE_HOME", oldCacheHome_);
  else
    qunsetenv("XDG_CACHE_HOME");
  if (hadDataHome_)
    qputenv("XDG_DATA_HOME", oldDataHome_);
  else
    qunsetenv("XDG_DATA_HOME");
}

std::string TTestWorld::ProgramPath() const { return QFile::encodeName(ProgramDir() + "/lyrova").toStdString(); }

// This is the file a program finds under the exported XDG_CONFIG_HOME, as lyrova/lyrova.ini.
std::string TTestWorld::SettingsPath() const {
  return QFile::encodeName(root_.filePath("config/lyrova/lyrova.ini")).toStdString();
}

void TTestWorld::WriteImage(const QString& folder, qint64 size, quint16 mark,
                            const std::vector<std::uint8_t>& blocks) {
  QFile image(folder + "/rmidi.img");
  const auto length = static_cast<qint64>(blocks.size());
  // resize pads the file with zeros up to size, or cuts the blocks short if they are longer; a
  // size below 2 makes the seek fail and throws.
  if (!image.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      image.write(reinterpret_cast<const char*>(blocks.data()), length) != length || !image.resize(size) ||
      !image.seek(size - 2))
    throw std::runtime_error("cannot write the image");
  // The mark is written low byte first, so a mark of 0x1234 ends the file with 0x34 and then 0x12.
  const char bytes[2] = {static_cast<char>(mark & 0xFF), static_cast<char>(mark >> 8)};
  image.write(bytes, 2);
}

void TTestWorld::WriteSetting(const char* section, const char* key, const std::string& value) {
  TIniFile(SettingsPath()).WriteString(section, key, value);
}

bool TTestWorld::HasSetting(const char* section, const char* key) const {
  return TIniFile(SettingsPath()).ValueExists(section, key);
}

std::string TTestWorld::ReadSetting(const char* section, const char* key) const {
  // The "<missing>" default lets a test tell an absent key from an empty value.
  return TIniFile(SettingsPath()).ReadString(section, key, "<missing>");
}

QString TTestWorld::FilmPath() { return QStringLiteral(DEMO_FILM); }

std::unique_ptr<TForm1> TTestWorld::MakeForm(TScriptedDialogs& dialogs, const CatalogResources& resources,
                                             TAudioMode audio) {
  TForm1Setup setup;
  // Only the address of dialogs is stored, so the scripted dialogs must outlive the returned
  // window.
  setup.dialogs = &dialogs;
  setup.programPath = ProgramPath();
  setup.catalog = resources;
  setup.audio = audio;
  return std::make_unique<TForm1>(setup);
}

bool TTestWorld::Start(TForm1& form, bool* ended) {
  // The spy is attached before show, so an end signalled while the window is being shown is still
  // counted.
  QSignalSpy endedSpy(&form, &TForm1::programEnded);
  form.show();
  // Processes events until the window reports that it has started or ended, and gives up after 10
  // seconds.
  const bool finished = QTest::qWaitFor([&] { return form.Started() || endedSpy.count() > 0; }, 10000);
  if (ended) *ended = endedSpy.count() > 0;
  // A timeout returns false with *ended false, and a window that both started and ended counts as
  // not running.
  return finished && form.Started() && endedSpy.count() == 0;
}

}  // namespace lyrova::test
