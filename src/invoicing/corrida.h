#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// "Facturar" of the invoicing window, apart from the window: the ticked orders, in the queue's order,
// each checked (cash desk first at installation 23, manual numbering, the Honduras self-printer check),
// invoiced with the one invoice-creating call and handed to the print dispatch, then its certificates
// and purchase orders. The window only gathers the ticked rows, runs this and acts on what it answers.
namespace CorridaFacturacion {

struct Pedido {
    QString serie;
    int numero = 0;
};

// What the run reads of the window, the session and the workstation, as they stood when it began.
struct Entorno {
    QString usuario;
    int instalacion = 0;
    QString pais;             // gIdAgencia
    QString caja = QStringLiteral("0");   // Vexa.ini [Caja] Caja
    bool certificados = false;   // chkCerts
    bool ordenCompra = false;    // chkOC
    QString corrida;          // this run's key
};

// What one invoice's print answered: the notice line when it printed more lines than its form holds.
struct Impresion {
    QString avisoLineas;
};

// Where the run goes beyond the database; the window plugs in the real ones, tests their recorders.
struct Servicios {
    std::function<bool()> permiso;   // "VX05", not silent
    std::function<Impresion(const QString& serie, int numero)> imprimirFactura;
    std::function<void(const QString& serie, int numero)> imprimirCertificados;
    std::function<void(const QString& serie, int numero)> imprimirOrdenCompra;
};

struct Resultado {
    // The run went through every ticked order: the window reloads its queue and starts its timer.
    // Otherwise it stopped (permission, a check, a failed statement, or an order handed on): nothing more.
    bool completa = false;
    // The order the run handed on, to the cash desk or to manual numbering; the window opens that form.
    enum class Entrega { Ninguna, Caja, Manual };
    Entrega entrega = Entrega::Ninguna;
    Pedido pedido;
    // The invoices made, in order ("S-N").
    QStringList facturas;
    // One line per invoice printed with more lines than its form holds.
    QStringList avisos;
};

Resultado Ejecutar(const std::vector<Pedido>& pedidos, const Entorno& entorno, const Servicios& servicios);

// The run's closing notice: one line per invoice printed with more lines than its form holds; nothing
// to show when there is none.
QString AvisoFinal(const Resultado& resultado);

}  // namespace CorridaFacturacion
