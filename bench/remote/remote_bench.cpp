// The phone remote's costs: a search request over the full demo disc (2,345
// songs) and 10,000 library songs answered as JSON, by title, code and
// words; a change of the queue reaching 50 open pages over their
// WebSockets; and the memory the remote and 50 pages take (the process's
// resident size before and after, the pages' own sockets included), and the
// whole resident size then, with every song of both sources in memory.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWebSocket>
#include <filesystem>
#include <iostream>

#include "remote/remote_api.h"
#include "remote/remote_control.h"
#include "tests/remote/party_night.h"

namespace {

namespace fs = std::filesystem;
using namespace lyrova;

constexpr int kPages = 50;

test::TPartyNight* party = nullptr;

long ResidentKb() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return 0;
}

void BM_SearchRequest(benchmark::State& state) {
  static const char* kQueries[] = {"by=title&q=%D0%BB%D1%8E%D0%B1", "by=code&q=1234",
                                   "by=words&q=%D0%BC%D0%BE%D1%80%D0%BE%D0%B7"};  // "люб", 1234, "мороз"
  TRemoteApi api(party->night, "0000");
  TRemoteRequest request;
  request.path = "/api/search";
  request.query = kQueries[state.range(0)];
  int address = 0;
  for (auto _ : state) {
    request.address = std::to_string(++address);  // past the per-address limit
    const TRemoteReply reply = api.Handle(request);
    if (reply.status != 200) state.SkipWithError("the search was refused");
    benchmark::DoNotOptimize(reply.body.size());
  }
}
BENCHMARK(BM_SearchRequest)->ArgName("title_code_words")->DenseRange(0, 2)->Repetitions(5)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_QueueChangeReachesPages(benchmark::State& state) {
  TRemoteControl remote(party->night);
  if (!remote.Start(QHostAddress::LocalHost, 0)) return state.SkipWithError("no server");
  const long before = ResidentKb();
  std::vector<std::unique_ptr<QWebSocket>> pages;
  int received = 0;
  for (int i = 0; i < kPages; ++i) {
    pages.push_back(std::make_unique<QWebSocket>());
    QObject::connect(pages.back().get(), &QWebSocket::textMessageReceived, [&](const QString&) { ++received; });
    pages.back()->open(QUrl(QString(remote.Url()).replace("http:", "ws:") + "ws"));
  }
  while (received < kPages) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  state.counters["memory_kb"] = static_cast<double>(ResidentKb() - before);
  state.counters["resident_kb"] = static_cast<double>(ResidentKb());
  std::uint64_t n = 0;
  for (auto _ : state) {
    received = 0;
    party->night.SignUp(1, "Гость " + std::to_string(++n % 30));
    while (received < kPages) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    // Kept to a party's size, out of the timing.
    if (party->night.Queue().Queue().Size() > 60) {
      state.PauseTiming();
      received = 0;
      party->night.Queue().Edit([](TSingerQueue& q) { return q.Restore({}); });
      while (received < kPages) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_QueueChangeReachesPages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  QCoreApplication app(argc, argv);
  const fs::path root = fs::temp_directory_path() / ("lyrova-remote-bench-" + std::to_string(::getpid()));
  int status = 1;
  if (test::MakePartySongs(root, LYROVA_DEMO_DISC_TOOL, LYROVA_DEMO_SONGS_TOOL)) {
    QTemporaryDir data;
    test::TPartyNight night(root, data.path());
    std::cout << "songs: " << night.session.SongsCatalog().Count() << " on the disc, "
              << night.session.Songs().Library().songs.size() << " in the library\n";
    party = &night;
    benchmark::RunSpecifiedBenchmarks();
    party = nullptr;
    status = 0;
  } else {
    std::cerr << "cannot make the disc and the library\n";
  }
  benchmark::Shutdown();
  fs::remove_all(root);
  return status;
}
