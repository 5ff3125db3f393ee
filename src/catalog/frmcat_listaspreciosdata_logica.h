#pragma once
#include "db/statement.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace shell {
class Llamadas;
}

// What the price-list header form decides, apart from its widgets.
namespace frmCat_ListasPreciosDataLogica {

struct Encabezado {
    QString descripcion;
    QString moneda;      // the currency's code
    bool activa = true;
    bool todos = false;  // for every customer
    bool online = false;
    bool iva = false;    // "Sumar IVA", installation 23
};

// The checks of "Grabar": nothing when the header may be sent.
std::optional<QString> Revisar(const Encabezado& e);
// xopSetListasPrecios '01' for a new list, '02' with its number for an existing one.
db::Statement Grabar(bool nuevo, qint64 idListaPrecios, const Encabezado& e, const QString& usuario);
db::Statement Leer(qint64 idListaPrecios);
// An audit line: the user and "dd-MMM-yyyy HH:MM:SS AMPM"; the user alone when there is no date.
QString Auditoria(const QString& usuario, const QDateTime& fecha);

// A stored header as the form shows it, its audit lines written.
struct Registro {
    Encabezado e;
    QString generado, modificado;
};
// Nothing when it could not be read.
std::optional<Registro> LeerLista(shell::Llamadas& db, qint64 idListaPrecios);
// "Grabar": the checks, then the save; a refusal is shown and the form keeps what was typed.
bool GrabarLista(shell::Llamadas& db, bool nuevo, qint64 idListaPrecios, const Encabezado& e, const QString& usuario);

}  // namespace frmCat_ListasPreciosDataLogica
