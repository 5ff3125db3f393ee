#pragma once
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>

// What the documents window of a batch or an article decides, without widgets.
namespace LotesDocumentos {

enum class Propietario { Lote = 1, Articulo = 2 };

// The web address of a document: "<xhttp>/certis/<batch>/<file>" or "<xhttp>/ftpArticulos/<oLink>/<file>".
// XHTTP may hold its scheme already ("http://host:port/docs"); a bare host gets "http://".
QString Direccion(const QString& xhttp, Propietario p, const QString& clave, const QString& oLink, const QString& archivo);

enum class Vencimiento { Ninguno, Proximo, Vencido };
// By the server's moment: expired or expiring today red, within 90 days yellow, later or without date nothing.
Vencimiento EstadoVence(const QDate& vence, const QDateTime& ahora);
// The row's background for that state (invalid for none).
QColor ColorVence(Vencimiento v);

}  // namespace LotesDocumentos
