// The main window's side of the singer queue: its panel, shown beside the
// designed window when wanted, signing singers up for the catalogue's songs,
// "up next" on the singer's screen, the history as CSV, and the phone remote.

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QSaveFile>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>

#include "app/window/main_window.h"
#include "app/window/queue_panel.h"
#include "app/window/song_view.h"
#include "app/window/user_dialogs.h"
#include "config/party_settings.h"
#include "remote/qr_code.h"
#include "remote/remote_control.h"
#include "session/karaoke_night.h"
#include "translations/user_text_qt.h"
#include "video/video_form.h"

namespace lyrova {

namespace {

// Maps each name check result to the message shown; None gives an empty string, which AddToQueue
// reads as a name that passes.
QString NameMessage(TNameProblem problem) {
  switch (problem) {
    case TNameProblem::None: return {};
    case TNameProblem::Empty: return TForm1::tr("Type the singer's name");
    case TNameProblem::TooLong: return TForm1::tr("The singer's name is too long: 40 characters at most");
    case TNameProblem::Control: return TForm1::tr("The singer's name has a character that cannot be used");
  }
  return {};
}

// One turn as "singer — title", the form used in the up-next lines on the singer's screen.
std::string Turn(const TTurn& turn) { return turn.entry->singer + " — " + turn.entry->title; }

}  // namespace

// Reads the party settings once and hands the same values to both the night and the panel's boxes;
// the boxes are set before their signals are connected below, so this start-up fill writes nothing
// back to the settings.
void TForm1::BuildQueue() {
  const TPartySettings party(SettingsPath());
  night_ = std::make_unique<TKaraokeNight>(*session_, TQueueStore(TQueueStore::DataFolder()));
  night_->Runner().SetCountdown(party.UpNextSeconds());
  night_->SetNewcomer(party.NewcomerNextRound() ? TNewcomer::NextRound : TNewcomer::ThisRound);
  queuePanel_ = new TQueuePanel(*night_, this);
  queuePanel_->CountdownBox()->setValue(party.UpNextSeconds());
  queuePanel_->NewcomerBox()->setChecked(party.NewcomerNextRound());
  queuePanel_->setFixedWidth(kQueueWidth);
  queuePanel_->hide();
  SidePanel()->addWidget(queuePanel_);
  queueButton_->setText(tr("Singers"));
  queueButton_->setCheckable(true);
  queueButton_->setToolTip(tr("The singer queue beside the lists: F9"));
  queueButton_->setFocusPolicy(Qt::NoFocus);
  connect(queueButton_, &QToolButton::clicked, this, &TForm1::ToggleQueuePanel);

  connect(queuePanel_, &TQueuePanel::addRequested, this, &TForm1::AddToQueue);
  connect(queuePanel_, &TQueuePanel::saveHistoryRequested, this, &TForm1::SaveQueueHistory);
  // Each change from the panel takes effect on the night at once and is then stored in the
  // settings inside Guarded.
  connect(queuePanel_, &TQueuePanel::countdownChanged, this, [this](int seconds) {
    night_->Runner().SetCountdown(seconds);
    Guarded([&] { TPartySettings(SettingsPath()).SetUpNextSeconds(seconds); });
  });
  connect(queuePanel_, &TQueuePanel::newcomerRuleChanged, this, [this](bool next) {
    night_->SetNewcomer(next ? TNewcomer::NextRound : TNewcomer::ThisRound);
    Guarded([&] { TPartySettings(SettingsPath()).SetNewcomerNextRound(next); });
  });
  // Dropping the running remote first makes ApplyRemoteSetting start a new one on the chosen
  // address, since it only starts a remote when none is running.
  connect(queuePanel_, &TQueuePanel::addressChosen, this, [this](const QString& address) {
    Guarded([&] { TPartySettings(SettingsPath()).SetRemoteAddress(address.toStdString()); });
    remote_.reset();
    ApplyRemoteSetting();
  });
  connect(night_.get(), &TKaraokeNight::changed, this, &TForm1::ShowUpNext);
  connect(night_.get(), &TKaraokeNight::failed, this, [this](const UserText& text) { Report(Translated(text)); });
  // Said once: the queue lives on in memory and is saved with the next change.
  connect(&night_->Queue(), &TQueueKeeper::saveFailed, this, [this, told = false](const QString& file) mutable {
    // told belongs to this one lambda, so the first failure shows the message and every later one
    // returns here.
    if (std::exchange(told, true)) return;
    dialogs_.ShowMessage(tr("The queue could not be saved to the file %1").arg(file));
  });
}

bool TForm1::QueuePanelShown() const { return !queuePanel_->isHidden(); }

void TForm1::ShowQueuePanel(bool shown) {
  // An unchanged state returns early, which also keeps queueGrowth_ from being added twice or
  // taken back twice.
  if (shown == QueuePanelShown()) return;
  queuePanel_->setVisible(shown);
  queueButton_->setChecked(shown);
  // The minimum width follows the panel even when maximized or full screen, though the size of
  // such a window is left alone.
  setMinimumWidth(kClientWidth + (shown ? kQueueWidth : 0));
  if (isMaximized() || isFullScreen()) return;
  // The lists keep their width: the window grows by the panel (as far as the
  // screen allows) and gives back what it grew when the panel goes.
  if (shown) {
    // Room is what the screen has left beside the window, or the full panel width with no screen;
    // with 100 spare pixels and a wider panel the window grows by 100, and hiding the panel later
    // shrinks it by that same 100.
    const int room = screen() ? screen()->availableGeometry().width() - frameGeometry().width() : kQueueWidth;
    queueGrowth_ = std::clamp(room, 0, kQueueWidth);
    resize(std::max(width() + queueGrowth_, minimumWidth()), height());
  } else {
    // std::exchange hands back the recorded growth and zeroes it, so the shrink matches the
    // earlier growth and is never applied twice.
    resize(std::max(width() - std::exchange(queueGrowth_, 0), minimumWidth()), height());
  }
}

void TForm1::ToggleQueuePanel() {
  ShowQueuePanel(!QueuePanelShown());
  Guarded([&] { TPartySettings(SettingsPath()).SetQueuePanel(QueuePanelShown()); });
}

void TForm1::AddToQueue(const QString& name) {
  const std::string singer = name.toStdString();
  if (const QString problem = NameMessage(NameProblem(singer)); !problem.isEmpty()) {
    dialogs_.ShowMessage(problem);
    return;
  }
  const std::vector<int> rows = listView1_->SelectedRows();
  if (rows.empty()) {
    dialogs_.ShowMessage(tr("Choose the songs in the catalogue"));
    return;
  }
  // Each chosen catalogue row becomes its own entry for the same singer, in the order SelectedRows
  // gives.
  for (int row : rows) night_->SignUp(session_->Catalog().Entry(row).code, singer);
}

void TForm1::ShowUpNext() {
  TUpNext upNext;
  // The loop indexes labels, which has two elements, so it needs Next(2) to return no more than
  // two turns.
  const std::vector<TTurn> next = night_->Singers().Next(2);
  const QString labels[] = {tr("Next: %1"), tr("Then: %1")};
  for (std::size_t i = 0; i < next.size(); ++i)
    upNext.lines.push_back(labels[i].arg(QString::fromStdString(Turn(next[i]))).toStdString());
  // Status and the edge line are filled only when someone is next; with an empty queue they stay
  // unset.
  if (!next.empty()) {
    if (const std::optional<int> left = night_->Runner().SecondsLeft()) {
      upNext.status = tr("Starts in %1 s").arg(*left).toStdString();
    } else {
      upNext.status = tr("Waiting for the host").toStdString();
    }
    QString singers = QString::fromStdString(next[0].entry->singer);
    if (next.size() > 1) singers += QStringLiteral(", ") + QString::fromStdString(next[1].entry->singer);
    upNext.edge = tr("Coming up: %1").arg(singers).toStdString();
  }
  // With the remote running its address and QR code go to the screen, and an empty queue shows an
  // invitation to sign up by phone instead.
  if (remote_) {
    upNext.address = remote_->Url().toStdString();
    upNext.code = QrCode(remote_->Url());
    if (next.empty()) upNext.lines.push_back(tr("Sign up for a song from your phone").toStdString());
  }
  if (video_) video_->SetUpNext(std::move(upNext));
}

void TForm1::ApplyRemoteSetting() {
  const TPartySettings party(SettingsPath());
  // Off stops any remote; on with a remote already running changes nothing here, which is why the
  // address handler resets it first.
  if (!party.RemoteOn()) {
    remote_.reset();
  } else if (!remote_) {
    const QList<QHostAddress> addresses = RemoteAddresses();
    QHostAddress address(QString::fromStdString(party.RemoteAddress()));
    // A stored address that does not parse is null, and the first address found is used instead.
    if (address.isNull() && !addresses.isEmpty()) address = addresses.front();
    auto remote = std::make_unique<TRemoteControl>(*night_);
    // On failure the error is shown and remote_ stays empty, so the panel below shows no URL or
    // PIN.
    if (remote->Start(address, static_cast<quint16>(party.RemotePort()))) {
      remote_ = std::move(remote);
    } else {
      dialogs_.ShowMessage(tr("The phone remote could not start: %1").arg(remote->Error()));
    }
    QStringList shown;
    for (const QHostAddress& a : addresses) shown << a.toString();
    // The address list is refilled on every start attempt, with the address tried as the current
    // choice.
    queuePanel_->SetAddresses(shown, address.toString());
  }
  if (remote_) {
    queuePanel_->ShowRemote(remote_->Url(), remote_->Pin(), QrCode(remote_->Url()));
  } else {
    queuePanel_->ShowRemote({}, {}, {});
  }
  // A port already taken: another address may do.
  queuePanel_->AddressBox()->setVisible(party.RemoteOn());
  // The remote's address and PIN are the panel's: it shows while the remote is on.
  ShowQueuePanel(party.QueuePanel() || party.RemoteOn());
  // Redraws the singer's screen so that the remote's address and code appear or go at once.
  ShowUpNext();
}

void TForm1::SaveQueueHistory() {
  const auto path = dialogs_.SaveFileName(QString(), QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
  if (!path) return;
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
  // short write leaves any old file as it was.
  QSaveFile file(*path);
  const QByteArray csv = HistoryCsv(night_->Singers().History());
  if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit())
    dialogs_.ShowMessage(tr("The file %1 could not be written").arg(*path));
}

}  // namespace lyrova
