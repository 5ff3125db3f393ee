#pragma once
#include "db/statement.h"

#include <QDate>
#include <QString>
#include <array>

// What the customer information window and its panes decide, without widgets.
namespace customers::info {

// The walk-in (counter) customer's code in the window.
inline const QString kMostrador = QStringLiteral("**");

// The twelve entries: letter, caption, and whether a counter customer may use it.
struct Entrada {
    char letra;
    const char* titulo;
    bool mostrador;
};
extern const std::array<Entrada, 12> kEntradas;

// The entry a key chooses: the lower-case letters a to h give 0..7; any other key (i to l, capitals,
// digits) gives -1.
int EntradaDeTecla(const QString& texto);
// Whether the entry acts for this customer: a counter customer only reaches a, b, c and h.
bool EntradaDisponible(int indice, const QString& idCliente);
// Entries e and l do not exist in installation 23, neither as a label nor by key.
bool EntradaVisible(int indice, int instalacion);

// The gate's refusal when it could not be asked or answered no row.
QString SinValidacion();

// xopGetInfo '01': the gate for the session's user and the customer.
db::Statement SentenciaAcceso(const QString& idUsuario, const QString& idCliente);
// xopGetInfo 'A' (articles the customer can buy), 'B' (most bought), 'E' (telemarketing calls).
db::Statement SentenciaComprar(const QString& idCliente);
db::Statement SentenciaMasCompra(const QString& idCliente, int tCliente);
db::Statement SentenciaLlamadas(const QString& idCliente);
// xopGetInfo 'C' (list mode) or '02' (grid mode), and 'D' (invoices); dates as dates.
db::Statement SentenciaCompras(bool grilla, const QString& idCliente, const QDate& del, const QDate& al, const QString& filtro,
                               int tCliente);
db::Statement SentenciaFacturas(const QString& idCliente, const QDate& del, const QDate& al, int tCliente);
// Dispatch instructions: xopGetClientesI 'C' and xopSetClientesI 'C'.
db::Statement SentenciaLeerDespacho(const QString& idCliente);
db::Statement SentenciaGrabarDespacho(const QString& idCliente, const QString& despacho);
// Notes: xopGetClientes 'F', xopSetClientes 'A' and '01'.
db::Statement SentenciaNotas(const QString& idCliente);
db::Statement SentenciaAgregarNota(const QString& idCliente, const QString& usuario, const QString& nota);
db::Statement SentenciaEliminarNota(qint64 id, const QString& usuario, const QString& motivo);
// The rejected cheques and the balance by age, both on the system catalog.
db::Statement SentenciaRechazados(const QString& idCliente);
db::Statement SentenciaAntiguedad(const QString& idCliente, const QString& moneda, const QDate& fecha);
// Special sales programming.
db::Statement SentenciaProgramaciones(const QString& idCliente);
db::Statement SentenciaFechasProgramacion(qint64 idProgramacion);
db::Statement SentenciaCandidatos(const QString& consulta);
db::Statement SentenciaAgregarProgramacion(const QString& idArticulo, int idTipoArticulo, const QString& idCliente,
                                           const QString& idUsuario, const QString& idProveedor);
db::Statement SentenciaAgregarFecha(qint64 idProgramacion, const QDate& fecha, const QString& cantidad, const QString& idUsuario);
db::Statement SentenciaEliminarProgramacion(qint64 idProgramacion);
db::Statement SentenciaEliminarFecha(qint64 idTabla);

// The counter number as panes send it: its numeric value, 0 when empty.
int NumeroMostrador(const QString& tCliente);
// The currency code of a currency item ("Q     - QUETZALES"): its first 5 characters, blanks trimmed.
QString CodigoMoneda(const QString& item);
// A date as these windows write it: "05-MAR-2026" (English month abbreviation in capitals).
QString Fecha(const QDate& fecha);
// A route date: "N/A" when its year is 1900 (no route delivered the invoice).
QString FechaRuta(const QDate& fecha);
// The first and last days the purchase panes ask for by default: the first of the month, today.
QDate PrimeroDelMes(const QDate& hoy);

// A note is stored only with more than 10 characters; a deletion's reason with more than 5.
bool NotaValida(const QString& nota);
bool MotivoValido(const QString& motivo);
// The refusals of a programmed delivery (empty when it may be stored), judged by the server's date.
QString ValidarEntrega(const QDate& fecha, const QDate& hoyServidor, const QString& cantidad);

}  // namespace customers::info
