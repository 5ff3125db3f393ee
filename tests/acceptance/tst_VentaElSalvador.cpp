// The same sale on the El Salvador twin of the demo company: ventas1's order with a line under its
// minimum, super1's approval, factura1's invoicing run; the tax credit invoice is signed and transmitted
// at the El Salvador services simulator and printed with its QR code and the authority's stamp.
#include "acceptance/camino.h"
#include "base/letras.h"
#include "edocs/simuladordte.h"
#include "print/format.h"
#include "shell/consultahost.h"
#include "ventanas.h"

#include <QPushButton>
#include <QTemporaryDir>

using camino::control;
using empresademo::sql;

class tst_VentaElSalvador : public QObject {
    Q_OBJECT
    camino::Camino c;

private slots:
    void initTestCase()
    {
        c.abrir(QStringLiteral("sv/001_el_salvador.sql"));
        // The demo's own account goes with the addresses; only the server changes, as for scripts/run.
        sql(QStringLiteral("UPDATE parametros SET valor = replace(valor, 'http://127.0.0.1:18113', '%1') WHERE parametro LIKE 'FESV%' "
                           "RETURNING 1")
                .arg(simuladordte::base()));
        simuladordte::reiniciar();
        c.imprimirEnPdf();
    }

    void cleanupTestCase() { camino::Camino::cerrar(); }

    void anOrderBecomesASignedPrintedTaxCreditInvoice()
    {
        c.entrar(QStringLiteral("ventas1"));
        QCOMPARE(Sesion::gIdAgencia, QStringLiteral("sv"));
        QList<camino::Camino::Linea> lineas{{QStringLiteral("DETERGENTE BRILLO ESPECIAL"), QStringLiteral("10001"), QStringLiteral("6"),
                                             QStringLiteral("1.68")},
                                            {QStringLiteral("DESINFECTANTE BRILLO PLUS"), QStringLiteral("10005"), QStringLiteral("10")},
                                            {QStringLiteral("FRIJOL TROPICAL EXTRA"), QStringLiteral("10011"), QStringLiteral("4")}};
        const int numero = c.nuevoPedido(QStringLiteral("PA"), QStringLiteral("00005"), lineas);
        QVERIFY2(numero > 0, qPrintable(c.textos().join(QLatin1Char('\n'))));
        // A taxable sale in dollars, its prices with the 13 % tax in them.
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(idmoneda || ':' || pimpuesto::int || ':' || idtipoprecio, ',') FROM pedidos_enc "
                                    "WHERE serie = 'PA' AND numero = %1").arg(numero)),
                 QStringLiteral("USD:13:I"));
        c.prefacturar(QStringLiteral("PA"), numero);
        QCOMPARE(c.messages.lastText(), QStringLiteral("PEDIDO PA-%1 PRE-FACTURADO: PENDIENTE DE AUTORIZACION DE PRECIOS").arg(numero));

        c.entrar(QStringLiteral("super1"));
        c.autorizarPrecio(QStringLiteral("PA"), numero);
        QCOMPARE(c.messages.lastText(), QStringLiteral("Autorizacion girada exitosamente"));

        c.entrar(QStringLiteral("factura1"));
        QWidget* facturacion = c.colaFacturacion({QStringLiteral("PA-%1").arg(numero)});
        QVERIFY(facturacion);
        control<QPushButton>(facturacion, "cFacturar")->click();
        consultatest::procesarCierre();
        QVERIFY2(c.messages.boxes.isEmpty(), qPrintable(c.textos().join(QLatin1Char('\n'))));

        // Signed and accepted once; the document says what the invoice charges.
        const QString factura = sql(QStringLiteral("SELECT serie_f || '-' || numero_f FROM pedidos_enc WHERE serie = 'PA' AND numero = %1").arg(numero));
        QVERIFY(factura.startsWith(QStringLiteral("CCF-")));
        QCOMPARE(simuladordte::aceptados().size(), 1);
        const QStringList doc = sql(QStringLiteral("SELECT concat_ws('|', f.estadofel, f.cae, d.tipodte, f.total, "
                                                   "(d.jsondte::json -> 'resumen' ->> 'montoTotalOperacion')::numeric = f.total) "
                                                   "FROM facturas_enc f JOIN fesv_documentos d ON d.serie = f.serie AND d.numero = f.numero "
                                                   "WHERE f.serie || '-' || f.numero = '%1'")
                                        .arg(factura))
                                    .split(QLatin1Char('|'));
        QCOMPARE(doc.size(), 5);
        QCOMPARE(doc[0], QStringLiteral("1"));
        QCOMPARE(doc[2], QStringLiteral("03"));
        QCOMPARE(doc[4], QStringLiteral("t"));
        // The tax the tax credit invoice declares is the one in its prices.
        QCOMPARE(sql(QStringLiteral("SELECT (iva > 0 AND iva = total - round(total / 1.13, 2) AND (SELECT (jsondte::json -> 'resumen' "
                                    "-> 'tributos' -> 0 ->> 'valor')::numeric FROM fesv_documentos d WHERE d.serie = f.serie AND d.numero = f.numero) "
                                    "= iva)::text FROM facturas_enc f WHERE serie || '-' || numero = '%1'").arg(factura)),
                 QStringLiteral("true"));

        // Each of the four printed copies holds the generation code, the total and its words, and a picture (the QR code).
        const QMap<QString, QString> paginas = camino::textosPdf(c.pdfs.path());
        QVERIFY(!paginas.isEmpty());
        c.guardarPdfs(QStringLiteral("venta-sv-"));
        const base::Decimal total = *base::Decimal::leer(doc[3]);
        int copias = 0;
        for (auto it = paginas.cbegin(); it != paginas.cend(); ++it) {
            const QString texto = it.value().simplified();
            // The series' check list goes with it.
            if (texto.contains(QStringLiteral("CHECK LIST"))) {
                QVERIFY(texto.contains(QStringLiteral("NUMERO: ") + factura.section(QLatin1Char('-'), 1)));
                continue;
            }
            ++copias;
            for (const QString& dato : {doc[1], print::format(total, QStringLiteral("#,##0.00")), Funciones::MontoEnLetras(total).simplified()})
                QVERIFY2(texto.contains(dato), qPrintable(dato + QStringLiteral(" not in ") + it.key() + QStringLiteral(": ") + texto));
            QFile f(c.pdfs.filePath(it.key()));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(f.readAll().contains("/Subtype /Image"), qPrintable(it.key()));
        }
        QCOMPARE(copias, 4);
        QCOMPARE(paginas.size(), 5);
    }
};

QTEST_MAIN(tst_VentaElSalvador)
#include "tst_VentaElSalvador.moc"
