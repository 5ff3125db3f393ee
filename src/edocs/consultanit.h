#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// The tax authority's taxpayer look-up (through the certifier's SOAP service): whether a NIT exists,
// asked before an order is pre-invoiced. The service's address and namespace and the look-up account
// are Parametros read through the secrets procedure (NitServicio, NitNamespace, NitUsuario, NitClave);
// the account never reaches a log or a window.
namespace eFactura {

// Outcome codes the callers test.
inline constexpr int kNitValido = 3;
inline constexpr int kNitInvalido = 0;
inline constexpr int kSinRespuesta = 1;

inline const QString kNitInvalidoTexto = QStringLiteral("Nit Inválido, para consumidor final utilice C/F");
inline const QString kSinConexionTexto =
    QStringLiteral("No hay conexion con el GFACE, Verifique que su conexion a internet funciona e intente denuevo.");

namespace ConsultaNit {

// Dashes removed, capitals; "CF" is asked as "C/F".
QString Normalizar(const QString& nit);
// The nitContribuyentes request.
QByteArray Solicitud(const QString& espacio, const QString& usuario, const QString& clave, const QString& nit);
// The answer's `nombre` (its letter case ignored), or nothing when the answer is not XML or has none.
std::optional<QString> Nombre(const QByteArray& respuesta);
// 3 for an existing taxpayer, 0 for "NIT NO VALIDO" (in any case), 1 for an answer that says neither.
int Resultado(const QByteArray& respuesta);

}  // namespace ConsultaNit

// Asks the service about a NIT as typed and waits at most 3 seconds. 3 when it exists; 0 when it does
// not, after "Nit Inválido, para consumidor final utilice C/F"; 1 when the service gave no usable
// answer (none in time, an error status, a cut or unreadable answer), after the no-connection message.
int ConsultarNit(const QString& nit);

}  // namespace eFactura
