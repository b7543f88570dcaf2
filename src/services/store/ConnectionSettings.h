#pragma once

#include <QString>

namespace services {

// Where and how the shop's store lives, read once at start-up and kept for the whole run.
struct ConnectionSettings {
  QString applicationFolder; // RutaAplicacion
  QString windowsFolder;     // where QBX.INI and the profile files are looked for
  bool isSqlServer = false;  // EsSQLServer
  QString sqlServer;         // ServidorSQL
  QString accessMode;        // ModoAcceso: "SQL" logs in as sa, anything else integrated login
  QString sqlPassword;       // ClaveSQL
  QString mainDatabase;      // BaseDatosPrincipal, empty means "QBX"
  QString dataDatabase;      // BaseDatosDatos, empty means "DATA"

  QString mainDatabaseOrDefault() const;
  QString dataDatabaseOrDefault() const;
};

// The folders named by the profile file (QBX.INI or the one of command-line field 1).
struct StoreFolders {
  QString dataFolder; // RutaDatos
  QString workFolder; // RutaTrabajo
};

} // namespace services
