#include "services/store/SqlServerInstanceLookup.h"

#include <QElapsedTimer>
#include <QStringList>

#ifndef Q_OS_WIN
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace services {

namespace {

// The Browser's answer: 0x05, a 16-bit length, then "ServerName;X;InstanceName;Y;...;tcp;PORT;;".
std::optional<QString> portFromAnswer(const QByteArray& answer) {
  if (answer.size() < 3 || static_cast<unsigned char>(answer.at(0)) != 0x05) {
    return std::nullopt;
  }
  const QStringList parts = QString::fromLatin1(answer.mid(3)).split(QLatin1Char(';'));
  for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
    if (parts.at(i).compare(QStringLiteral("tcp"), Qt::CaseInsensitive) == 0) {
      bool ok = false;
      const uint port = parts.at(i + 1).toUInt(&ok);
      if (ok && port > 0 && port < 65536) {
        return QString::number(port);
      }
    }
  }
  return std::nullopt;
}

} // namespace

std::optional<InstanceName> SplitInstanceName(const QString& server) {
  const qsizetype slash = server.indexOf(QLatin1Char('\\'));
  if (slash <= 0 || slash + 1 >= server.size() || server.contains(QLatin1Char(','))) {
    return std::nullopt;
  }
  return InstanceName{server.left(slash), server.mid(slash + 1)};
}

#ifdef Q_OS_WIN

std::expected<QString, QString> LookUpInstancePort(const InstanceName& name, int, quint16) {
  // The Windows driver asks the Browser itself, within its login time.
  return name.host + QLatin1Char('\\') + name.instance;
}

#else

std::expected<QString, QString> LookUpInstancePort(const InstanceName& name, int timeoutMs,
                                                   quint16 browserPort) {
  const QString unanswered = QStringLiteral("la instancia %1 de %2 no responde (servicio SQL "
                                            "Server Browser, puerto UDP %3)")
                                 .arg(name.instance, name.host)
                                 .arg(browserPort);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  const QByteArray host = name.host.toUtf8();
  const QByteArray service = QByteArray::number(browserPort);
  if (getaddrinfo(host.constData(), service.constData(), &hints, &found) != 0 || !found) {
    return std::unexpected(QStringLiteral("no se encuentra el servidor %1").arg(name.host));
  }
  const int socketId = ::socket(found->ai_family, found->ai_socktype, found->ai_protocol);
  const bool connected =
      socketId >= 0 && ::connect(socketId, found->ai_addr, found->ai_addrlen) == 0;
  freeaddrinfo(found);
  QByteArray request("\x04", 1);
  request += name.instance.toLocal8Bit() + '\0';
  std::optional<QString> port;
  if (connected && ::send(socketId, request.constData(), request.size(), 0) == request.size()) {
    QElapsedTimer timer;
    timer.start();
    while (!port && timer.elapsed() < timeoutMs) {
      pollfd wait{socketId, POLLIN, 0};
      if (::poll(&wait, 1, static_cast<int>(timeoutMs - timer.elapsed())) <= 0) {
        break;
      }
      char answer[4096];
      const ssize_t size = ::recv(socketId, answer, sizeof answer, 0);
      if (size < 0) {
        break; // nothing listens there: the host said so at once
      }
      port = portFromAnswer(QByteArray(answer, static_cast<qsizetype>(size)));
    }
  }
  if (socketId >= 0) {
    ::close(socketId);
  }
  if (!port) {
    return std::unexpected(unanswered);
  }
  return name.host + QLatin1Char(',') + *port;
}

#endif

} // namespace services
