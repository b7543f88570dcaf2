#include "services/store/SqlServerInstanceLookup.h"

#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

using namespace services;

namespace {

// A SQL Server Browser on a free UDP port: it answers each request with `answer`, or never when
// `answer` is empty. It prints its port first.
constexpr const char* Browser = R"(
import socket, sys
answer = sys.argv[1].encode()
browser = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
browser.bind(("127.0.0.1", 0))
print(browser.getsockname()[1], flush=True)
while True:
    request, sender = browser.recvfrom(4096)
    if answer and request[:1] == b"\x04":
        browser.sendto(b"\x05" + len(answer).to_bytes(2, "little") + answer, sender)
)";

struct FakeBrowser {
  QProcess process;
  quint16 port = 0;

  explicit FakeBrowser(const QString& answer) {
    process.start(QStringLiteral("python3"),
                  {QStringLiteral("-c"), QString::fromUtf8(Browser), answer});
    if (process.waitForStarted(5000) && process.waitForReadyRead(5000)) {
      port = static_cast<quint16>(process.readLine().trimmed().toUInt());
    }
  }
  ~FakeBrowser() {
    process.kill();
    process.waitForFinished();
  }
};

} // namespace

TEST(SqlServerInstanceLookup, OnlyHostBackslashInstanceNamesAnInstance) {
  const auto named = SplitInstanceName(QStringLiteral("TIENDA\\SQLEXPRESS"));
  ASSERT_TRUE(named.has_value());
  EXPECT_EQ(named->host, QStringLiteral("TIENDA"));
  EXPECT_EQ(named->instance, QStringLiteral("SQLEXPRESS"));
  for (const char* server : {"TIENDA", "127.0.0.1,1433", "\\SQLEXPRESS", "TIENDA\\", ""}) {
    EXPECT_FALSE(SplitInstanceName(QString::fromUtf8(server))) << server;
  }
}

TEST(SqlServerInstanceLookup, ThePortTheBrowserGivesOrABoundedWait) {
  FakeBrowser answering(QStringLiteral(
      "ServerName;TIENDA;InstanceName;CAJA;IsClustered;No;Version;16.0;tcp;14330;;"));
  ASSERT_NE(answering.port, 0) << "python3 is needed for this test";
  const InstanceName name{QStringLiteral("127.0.0.1"), QStringLiteral("CAJA")};
  EXPECT_EQ(LookUpInstancePort(name, 2000, answering.port).value_or(QStringLiteral("none")),
            QStringLiteral("127.0.0.1,14330"));

  FakeBrowser silent{QString()};
  ASSERT_NE(silent.port, 0);
  QElapsedTimer timer;
  timer.start();
  const auto unanswered = LookUpInstancePort(name, 500, silent.port);
  EXPECT_LT(timer.elapsed(), 2000);
  ASSERT_FALSE(unanswered.has_value());
  EXPECT_TRUE(unanswered.error().contains(QStringLiteral("CAJA")));

  FakeBrowser noPort(QStringLiteral("ServerName;TIENDA;InstanceName;CAJA;np;\\\\pipe;;"));
  EXPECT_FALSE(LookUpInstancePort(name, 500, noPort.port).has_value());
}
