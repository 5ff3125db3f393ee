// A whole sale on the demo company, as its users make it: ventas1 takes an order with one line under
// its minimum price and pre-invoices it, super1 approves the price, factura1 invoices it in a run with
// two other orders; each invoice is certified at the FEL certifier simulator and printed to PDF files,
// and the seller's list shows the order invoiced. Nothing here writes a table to move the sale along:
// the windows and the database do it; the outside services are the simulators.
#include "acceptance/camino.h"
#include "base/letras.h"
#include "edocs/simuladorfel.h"
#include "edocs/simuladornit.h"
#include "platform/clientehttp.h"
#include "print/format.h"
#include "ventanas.h"

#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTableView>
#include <atomic>
#include <thread>

using empresademo::sql;
using camino::control;
using pedidostest::procesar;
using pedidostest::ventana;


class tst_VentaCompleta : public QObject {
    Q_OBJECT
    camino::Camino c;

private slots:
    void initTestCase()
    {
        c.abrir();
        // The outside services are the run's simulators, written into the settings as scripts/run writes them.
        camino::Camino::felEnSimulador();
        sql(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro = 'NitServicio' RETURNING 1").arg(simuladornit::servicio()));
        simuladorfel::reiniciar();
        simuladornit::reiniciar();
        c.imprimirEnPdf();
    }

    void cleanupTestCase() { camino::Camino::cerrar(); }

    void anOrderBecomesACertifiedPrintedInvoice()
    {
        // ventas1: a new order of the central agency for a cash customer, three lines priced by the database,
        // the first sold under its minimum.
        c.entrar(QStringLiteral("ventas1"));
        QList<camino::Camino::Linea> lineas{{QStringLiteral("DETERGENTE BRILLO ESPECIAL"), QStringLiteral("10001"), QStringLiteral("6"),
                                             QStringLiteral("12.80")},
                                            {QStringLiteral("DESINFECTANTE BRILLO PLUS"), QStringLiteral("10005"), QStringLiteral("10")},
                                            {QStringLiteral("FRIJOL TROPICAL EXTRA"), QStringLiteral("10011"), QStringLiteral("4")}};
        const int numero = c.nuevoPedido(QStringLiteral("PA"), QStringLiteral("00005"), lineas);
        QVERIFY2(numero > 0, qPrintable(c.textos().join(QLatin1Char('\n'))));
        // Two lines at the prices the database offered; the first under the general list's minimum.
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(d.idpresentacion || ':' || d.cantidad::int || ':' || d.idlistaprecios || ':' "
                                    "|| to_char(d.precio_final, 'FM999990.0000') || ':' || (d.precio_final < l.preciominimo), ',' "
                                    "ORDER BY d.idtabla) FROM pedidos_det d JOIN listas_precios_det l ON l.idlistaprecios = 0 "
                                    "AND l.idzona = 0 AND l.idpresentacion = d.idpresentacion WHERE d.serie = 'PA' AND d.numero = %1")
                         .arg(numero)),
                 QStringLiteral("10001:6:0:12.8000:true,10005:10:0:%1:false,10011:4:0:%2:false").arg(lineas[1].candidato, lineas[2].candidato));
        const QString clave = QStringLiteral("serie = 'PA' AND numero = %1").arg(numero);

        // "Pre Facturar": the NIT confirmed at the taxpayer look-up, and the order waits for its prices.
        c.prefacturar(QStringLiteral("PA"), numero);
        QCOMPARE(c.messages.lastText(), QStringLiteral("PEDIDO PA-%1 PRE-FACTURADO: PENDIENTE DE AUTORIZACION DE PRECIOS").arg(numero));
        QCOMPARE(sql(QStringLiteral("SELECT estado FROM pedidos_enc WHERE ") + clave), QStringLiteral("E"));
        QCOMPARE(simuladornit::peticiones().size(), 1);

        // super1 approves the price from the price queue.
        c.entrar(QStringLiteral("super1"));
        c.autorizarPrecio(QStringLiteral("PA"), numero);
        QCOMPARE(c.messages.lastText(), QStringLiteral("Autorizacion girada exitosamente"));
        QCOMPARE(sql(QStringLiteral("SELECT estado || '/' || autprecio || '/' || idusuarioprecio FROM pedidos_enc WHERE ") + clave),
                 QStringLiteral("A/S/super1"));

        // factura1 invoices it in one run with PA-6 and PA-7; each invoice is certified, then printed.
        c.entrar(QStringLiteral("factura1"));
        QWidget* facturacion = c.colaFacturacion({QStringLiteral("PA-6"), QStringLiteral("PA-7"), QStringLiteral("PA-%1").arg(numero)});
        QVERIFY(facturacion);
        pedidostest::foto(facturacion, QStringLiteral("venta-facturacion"));
        control<QPushButton>(facturacion, "cFacturar")->click();
        consultatest::procesarCierre();
        QVERIFY2(c.messages.boxes.isEmpty(), qPrintable(c.textos().join(QLatin1Char('\n'))));

        const QString facturas = sql(QStringLiteral(
            "SELECT string_agg(f.serie || '-' || f.numero || ':' || p.numero || ':' || f.estadofel || ':' || (f.cae <> ''), ',' ORDER BY f.numero) "
            "FROM facturas_enc f JOIN pedidos_enc p ON p.serie_f = f.serie AND p.numero_f = f.numero WHERE p.serie = 'PA' AND p.numero IN (6, 7, %1)")
                                             .arg(numero));
        QCOMPARE(facturas.count(QStringLiteral(":1:true")), 3);
        QCOMPARE(simuladorfel::certificados(), 3);

        // Three sets of each invoice and its check list; each set holds what the database stored for it:
        // the tax authority's series and number, the authorization, the total and the total in words.
        const QMap<QString, QString> paginas = camino::textosPdf(c.pdfs.path());
        QCOMPARE(paginas.size(), 12);
        c.guardarPdfs(QStringLiteral("venta-"));
        const QStringList datos = sql(QStringLiteral(
            "SELECT string_agg(concat_ws('|', f.numero, f.idseriesat, f.idsat, f.cae, f.total), ',' ORDER BY f.numero) FROM facturas_enc f "
            "JOIN pedidos_enc p ON p.serie_f = f.serie AND p.numero_f = f.numero WHERE p.serie = 'PA' AND p.numero IN (6, 7, %1)")
                                      .arg(numero)).split(QLatin1Char(','));
        QCOMPARE(datos.size(), 3);
        for (const QString& d : datos) {
            const QStringList c = d.split(QLatin1Char('|'));
            const base::Decimal total = *base::Decimal::leer(c[4]);
            int juegos = 0, listas = 0;
            for (auto it = paginas.cbegin(); it != paginas.cend(); ++it) {
                const QString texto = it.value().simplified();
                if (texto.contains(QStringLiteral("CHECK LIST")) && texto.contains(QStringLiteral("NUMERO: ") + c[0])) ++listas;
                if (!texto.contains(c[3])) continue;
                ++juegos;
                for (const QString& dato : {c[1], c[2], print::format(total, QStringLiteral("#,##0.00")), Funciones::MontoEnLetras(total).simplified()})
                    QVERIFY2(texto.contains(dato), qPrintable(dato + QStringLiteral(" not in ") + it.key() + QStringLiteral(": ") + texto));
            }
            QCOMPARE(juegos, 3);
            QCOMPARE(listas, 1);
        }

        // The seller's list shows the order invoiced.
        c.entrar(QStringLiteral("ventas1"));
        QVERIFY(pedidostest::pedidos(camino::Camino::listaPedidos(c.opcion(QStringLiteral("VM0")))).contains(QStringLiteral("PA-%1 F").arg(numero)));
    }

    // The invoicing road again with two faults on it: the database's sessions end once the first invoice
    // is printed, and the certifier stops answering for the next one. Every order is invoiced once; the
    // unsigned invoice waits in its window, is certified from there and printed; nothing prints twice.
    void faultsAlongTheRoadLoseNothing()
    {
        QTemporaryDir carpetaFallas;
        qputenv("MV_PRINT_PDF_DIR", carpetaFallas.path().toUtf8());
        simuladorfel::reiniciar();
        c.entrar(QStringLiteral("factura1"));
        QWidget* facturacion = c.colaFacturacion({QStringLiteral("PD-1"), QStringLiteral("PD-2"), QStringLiteral("PD-4")});
        QVERIFY(facturacion);

        // The certifier answers the first invoice and then stops answering once: set before the run, so the
        // second invoice meets it however fast the run goes on. From outside the program, as an operator
        // would: once the first invoice's three sets are written, the server drops every session.
        simuladorfel::fallo(QStringLiteral("certificacion"), QStringLiteral("espera"), 1, 1);
        std::atomic<bool> fin{false}, cortado{false};
        std::thread vigia([&] {
            while (!fin) {
                int terminados = 0;
                for (const QFileInfo& f : QDir(carpetaFallas.path()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
                    terminados += camino::pdfTerminado(f.absoluteFilePath()) ? 1 : 0;
                if (!cortado && terminados == 3) {
                    camino::cortarSesiones();
                    cortado = true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        control<QPushButton>(facturacion, "cFacturar")->click();
        consultatest::procesarCierre();
        fin = true;
        vigia.join();
        QVERIFY(cortado);

        const QString estados = sql(QStringLiteral(
            "SELECT string_agg(p.numero || ':' || f.serie || ':' || f.estadofel, ',' ORDER BY p.numero) FROM pedidos_enc p "
            "JOIN facturas_enc f ON f.serie = p.serie_f AND f.numero = p.numero_f WHERE p.serie = 'PD' AND p.numero IN (1, 2, 4) AND p.estado = 'F'"));
        QCOMPARE(estados, QStringLiteral("1:FD:1,2:FD:0,4:FD:1"));
        const QString sinFirma = sql(QStringLiteral("SELECT serie_f || '-' || numero_f FROM pedidos_enc WHERE serie = 'PD' AND numero = 2"));

        // The invoicing window's "FEL" button lists it; a double-click certifies and prints it.
        control<QPushButton>(facturacion, "cEFace")->click();
        procesar();
        QWidget* sinFirmaVentana = ventana(QStringLiteral("frmMov_FacturasSinFirma"));
        QVERIFY(sinFirmaVentana);
        auto* v = control<QTableView>(sinFirmaVentana, "vsData");
        int fila = -1;
        for (int i = 0; i < v->model()->rowCount(); ++i)
            if (v->model()->index(i, 0).data().toString() + QLatin1Char('-') + v->model()->index(i, 1).data().toString() == sinFirma) fila = i;
        QVERIFY2(fila >= 0, qPrintable(sinFirma));
        pedidostest::foto(sinFirmaVentana, QStringLiteral("venta-sinfirma"));
        const QModelIndex celda = v->model()->index(fila, 1);
        v->setCurrentIndex(celda);
        emit v->doubleClicked(celda);
        procesar();
        QCOMPARE(sql(QStringLiteral("SELECT estadofel FROM facturas_enc WHERE serie || '-' || numero = '%1'").arg(sinFirma)), QStringLiteral("1"));

        // Each invoice in its three sets, once; no order has a second invoice.
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(numero_p || ':' || n, ',' ORDER BY numero_p) FROM (SELECT numero_p, count(*) AS n "
                                    "FROM facturas_enc WHERE serie_p = 'PD' AND numero_p IN (1, 2, 4) GROUP BY numero_p) x")),
                 QStringLiteral("1:1,2:1,4:1"));
        const QMap<QString, QString> paginas = camino::textosPdf(carpetaFallas.path());
        for (const QString& cae : sql(QStringLiteral("SELECT string_agg(cae, ',') FROM facturas_enc WHERE serie = 'FD'")).split(QLatin1Char(','))) {
            int juegos = 0;
            for (const QString& texto : paginas) juegos += texto.contains(cae) ? 1 : 0;
            QCOMPARE(juegos, 3);
        }
        // The one thing the user was told: the certifier did not answer (the dropped sessions were taken up again).
        QCOMPARE(c.messages.boxes.size(), 1);
        QVERIFY2(c.messages.boxes[0].text.startsWith(QStringLiteral("Sin respuesta del certificador")), qPrintable(c.textos().join(QLatin1Char('\n'))));
        qputenv("MV_PRINT_PDF_DIR", c.pdfs.path().toUtf8());
    }
};

QTEST_MAIN(tst_VentaCompleta)
#include "tst_VentaCompleta.moc"
