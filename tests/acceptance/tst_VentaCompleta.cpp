// A whole sale on the demo company, as its users make it: ventas1 takes an order with one line under
// its minimum price and pre-invoices it, super1 approves the price, factura1 invoices it in a run with
// two other orders; each invoice is certified at the FEL certifier simulator and printed to PDF files,
// and the seller's list shows the order invoiced. Nothing here writes a table to move the sale along:
// the windows and the database do it; the outside services are the simulators.
#include "acceptance/empresademo.h"
#include "base/ini.h"
#include "base/letras.h"
#include "edocs/simuladorfel.h"
#include "edocs/simuladornit.h"
#include "orders/frmmov_pedidoscon.h"
#include "orders/frmmov_pedidosdata.h"
#include "orders/apoyo.h"
#include "platform/clientehttp.h"
#include "print/format.h"
#include "shell/consultahost.h"
#include "shell/registro.h"
#include "shell/sesion.h"
#include "support/messagerecorder.h"
#include "ventanas.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <poppler-qt6.h>

using empresademo::sql;
using pedidostest::procesar;
using pedidostest::ventana;

namespace {

template <typename T = QLineEdit>
T* control(QWidget* w, const char* nombre)
{
    T* c = w ? w->findChild<T*>(QLatin1String(nombre)) : nullptr;
    if (!c) qFatal("no control %s in %s", nombre, w ? qPrintable(w->objectName()) : "(no window)");
    return c;
}

// The text of every page of every PDF file in the folder, file by file.
QMap<QString, QString> textosPdf(const QString& carpeta)
{
    QMap<QString, QString> out;
    for (const QFileInfo& f : QDir(carpeta).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name)) {
        std::unique_ptr<Poppler::Document> d = Poppler::Document::load(f.absoluteFilePath());
        QString texto;
        for (int p = 0; d && p < d->numPages(); ++p) texto += d->page(p)->text(QRectF()) + QLatin1Char('\n');
        out.insert(f.fileName(), texto);
    }
    return out;
}

}  // namespace

class tst_VentaCompleta : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QTemporaryDir carpeta;
    QTemporaryDir pdfs;

    // The user logs in as the program's login does: the login procedure, then the company's session values.
    void entrar(const QString& usuario)
    {
        pedidostest::cerrarTodo();
        testsupport::entrar(usuario, usuario);
        QVERIFY(Funciones::CargarSesion());
        messages.clear();
    }

    // A menu option, opened the way the menu opens it.
    QWidget* opcion(HostVentana& menu, const QString& codigo)
    {
        QWidget* w = shell::CrearVentana(*shell::ElegirVentana(codigo), shell::ArgumentosVentana{&menu});
        ui::abrirHija(&menu, w, false);
        procesar();
        return w;
    }

    QStringList textos() const
    {
        QStringList out;
        for (const auto& b : messages.boxes) out << b.title + QStringLiteral(": ") + b.text;
        return out;
    }

    // The line dialog of the order form: Insert, the search text, the article row of `sku` and its first
    // stock row; the first price candidate, the quantity, and a price typed over it when one is given.
    void agregarLinea(QWidget* pedido, const QString& buscar, const QString& sku, const QString& cantidad, const QString& precio = QString(),
                      QString* candidato = nullptr)
    {
        QTest::keyClick(pedido, Qt::Key_Insert);
        procesar();
        QWidget* b = ventana(QStringLiteral("frmMov_PedidosArtCon2"));
        QVERIFY(b);
        auto* consulta = control(b, "Consulta");
        consulta->setFocus();
        QTest::keyClicks(consulta, buscar);
        QTest::keyClick(consulta, Qt::Key_Return);
        procesar();
        auto* articulos = control<QTableWidget>(b, "vsArticulos");
        int fila = -1;
        for (int r = 0; r < articulos->rowCount(); ++r)
            if (articulos->item(r, 0)->text() == sku) fila = r;
        QVERIFY2(fila >= 0, qPrintable(sku));
        articulos->setFocus();
        articulos->setCurrentCell(fila, 0);
        procesar();
        QTest::keyClick(articulos, Qt::Key_Return);
        procesar();
        QTest::keyClick(control<QTableWidget>(b, "vsData"), Qt::Key_Return);
        procesar();
        QWidget* d = ventana(QStringLiteral("frmMov_PedidosArtData"));
        QVERIFY(d);
        // The general list's candidate.
        auto* precios = control<QTreeWidget>(d, "lvPrecios");
        for (int i = 0; i < precios->topLevelItemCount(); ++i)
            if (precios->topLevelItem(i)->text(0) == QLatin1String("0")) precios->setCurrentItem(precios->topLevelItem(i));
        QCOMPARE(precios->currentItem()->text(0), QStringLiteral("0"));
        if (candidato) *candidato = precios->currentItem()->text(6);
        QTest::keyClick(precios, Qt::Key_Return);
        auto* caja = control(d, "Cantidad");
        QTest::keyClicks(caja, cantidad);
        QTest::keyClick(caja, Qt::Key_Return);
        auto* valor = control(d, "Precio");
        if (!precio.isEmpty()) {
            valor->selectAll();
            QTest::keyClicks(valor, precio);
        }
        QTest::keyClick(valor, Qt::Key_Return);
        procesar();
        QVERIFY2(!ventana(QStringLiteral("frmMov_PedidosArtData")), qPrintable(textos().join(QLatin1Char('\n'))));
    }

    // The printed files beside the screenshots, to be looked at as the users see them.
    void guardarPdfs()
    {
        const QString destino = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (destino.isEmpty()) return;
        QDir().mkpath(destino);
        for (const QFileInfo& f : QDir(pdfs.path()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            QFile::copy(f.absoluteFilePath(), destino + QStringLiteral("/venta-") + f.fileName());
    }

    static QTreeView* listaPedidos(QWidget* w) { return control<QTreeView>(w, "lvData"); }

private slots:
    void initTestCase()
    {
        RegistrarVentanas();
        empresademo::cargar();
        Sesion::gRutaIni = carpeta.filePath(QStringLiteral("Vexa.ini"));
        // The outside services are the run's simulators, written into the settings as scripts/run writes them.
        sql(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro IN ('FelFirmador', 'FelCertificador', 'FelReceptores', "
                           "'FelServicios') RETURNING 1")
                .arg(simuladorfel::base()));
        sql(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro = 'NitServicio' RETURNING 1").arg(simuladornit::servicio()));
        simuladorfel::reiniciar();
        simuladornit::reiniciar();
        www::setTiemposHttp({2000, 3000});
        qputenv("MV_PRINT_PDF_DIR", pdfs.path().toUtf8());
    }

    void cleanupTestCase()
    {
        pedidostest::cerrarTodo();
        testsupport::salir();
        empresademo::borrar();
    }

    void anOrderBecomesACertifiedPrintedInvoice()
    {
        HostVentana menu(QStringLiteral("frmMenu"));

        // ventas1: a new order of the central agency for a cash customer, three lines priced by the database,
        // the first sold under its minimum.
        entrar(QStringLiteral("ventas1"));
        QWidget* lista = opcion(menu, QStringLiteral("VM0"));
        control<QPushButton>(lista, "cNuevo")->click();
        procesar();
        auto* series = control<QTreeWidget>(ventana(QStringLiteral("frmMov_PedidosSel")), "lvData");
        series->setCurrentItem(series->findItems(QStringLiteral("PA"), Qt::MatchExactly).first());
        QTest::keyClick(series, Qt::Key_Return);
        procesar();
        QPointer<frmMov_PedidosData> pedido = qobject_cast<frmMov_PedidosData*>(ventana(QStringLiteral("frmMov_PedidosData")));
        QVERIFY(pedido);
        pedido->activateWindow();
        (void)QTest::qWaitForWindowActive(pedido, 1000);
        const int numero = pedido->numero();
        pedidostest::teclearYSalir(control(pedido, "IdCliente"), QStringLiteral("00005"));
        QCOMPARE(control(pedido, "Nombre")->text(), QStringLiteral("TIENDA EL CARMEN"));
        QTest::keyClick(pedido, Qt::Key_F11);
        procesar();
        QString precio2, precio3;
        agregarLinea(pedido, QStringLiteral("DETERGENTE BRILLO ESPECIAL"), QStringLiteral("10001"), QStringLiteral("6"), QStringLiteral("12.80"));
        if (QTest::currentTestFailed()) return;
        agregarLinea(pedido, QStringLiteral("DESINFECTANTE BRILLO PLUS"), QStringLiteral("10005"), QStringLiteral("10"), QString(), &precio2);
        if (QTest::currentTestFailed()) return;
        agregarLinea(pedido, QStringLiteral("FRIJOL TROPICAL EXTRA"), QStringLiteral("10011"), QStringLiteral("4"), QString(), &precio3);
        if (QTest::currentTestFailed()) return;
        const QString clave = QStringLiteral("serie = 'PA' AND numero = %1").arg(numero);
        // Two lines at the prices the database offered; the first under the general list's minimum.
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(d.idpresentacion || ':' || d.cantidad::int || ':' || d.idlistaprecios || ':' "
                                    "|| to_char(d.precio_final, 'FM999990.0000') || ':' || (d.precio_final < l.preciominimo), ',' "
                                    "ORDER BY d.idtabla) FROM pedidos_det d JOIN listas_precios_det l ON l.idlistaprecios = 0 "
                                    "AND l.idzona = 0 AND l.idpresentacion = d.idpresentacion WHERE d.serie = 'PA' AND d.numero = %1")
                         .arg(numero)),
                 QStringLiteral("10001:6:0:12.8000:true,10005:10:0:%1:false,10011:4:0:%2:false").arg(precio2, precio3));
        pedidostest::foto(pedido, QStringLiteral("venta-pedido"));
        control<QPushButton>(pedido, "btActualizar")->click();
        procesar();
        QVERIFY2(!pedido, qPrintable(textos().join(QLatin1Char('\n'))));

        // "Pre Facturar": the NIT confirmed at the taxpayer look-up, and the order waits for its prices.
        const QStringList filas = pedidostest::pedidos(listaPedidos(lista));
        const int fila = int(filas.indexOf(QRegularExpression(QStringLiteral("PA-%1 .*").arg(numero))));
        QVERIFY2(fila >= 0, qPrintable(filas.join(QLatin1Char(','))));
        listaPedidos(lista)->setCurrentIndex(listaPedidos(lista)->model()->index(fila, 0));
        control<QPushButton>(lista, "cPreFac")->click();
        procesar();
        QCOMPARE(messages.lastText(), QStringLiteral("PEDIDO PA-%1 PRE-FACTURADO: PENDIENTE DE AUTORIZACION DE PRECIOS").arg(numero));
        QCOMPARE(sql(QStringLiteral("SELECT estado FROM pedidos_enc WHERE ") + clave), QStringLiteral("E"));

        // super1 approves the price from the price queue.
        entrar(QStringLiteral("super1"));
        QWidget* cola = opcion(menu, QStringLiteral("VM1"));
        auto* l = control<QTreeWidget>(cola, "lvData");
        QTreeWidgetItem* item = nullptr;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->text(0) == QLatin1String("PA") && l->topLevelItem(i)->text(1).toInt() == numero) item = l->topLevelItem(i);
        QVERIFY(item);
        l->setCurrentItem(item);
        emit l->itemDoubleClicked(item, 0);
        procesar();
        QWidget* vista = ventana(QStringLiteral("frmMov_AutorizacionesPreData"));
        QVERIFY(vista);
        pedidostest::foto(vista, QStringLiteral("venta-autorizacion"));
        control<QPushButton>(vista, "btAutorizar")->click();
        procesar();
        QCOMPARE(messages.lastText(), QStringLiteral("Autorizacion girada exitosamente"));
        QCOMPARE(sql(QStringLiteral("SELECT estado || '/' || autprecio || '/' || idusuarioprecio FROM pedidos_enc WHERE ") + clave),
                 QStringLiteral("A/S/super1"));

        // factura1 invoices it in one run with PA-6 and PA-7; each invoice is certified, then printed.
        entrar(QStringLiteral("factura1"));
        QWidget* facturacion = opcion(menu, QStringLiteral("VM3"));
        auto* t = control<QTableWidget>(facturacion, "lvData");
        QStringList marcados;
        for (int f = 0; f < t->rowCount(); ++f)
            if (t->item(f, 0)->text() == QLatin1String("PA") && QList<int>({6, 7, numero}).contains(t->item(f, 2)->text().toInt())) {
                t->item(f, 0)->setCheckState(Qt::Checked);
                marcados << t->item(f, 2)->text();
            }
        QCOMPARE(marcados.size(), 3);
        pedidostest::foto(facturacion, QStringLiteral("venta-facturacion"));
        control<QPushButton>(facturacion, "cFacturar")->click();
        consultatest::procesarCierre();
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(textos().join(QLatin1Char('\n'))));

        const QString facturas = sql(QStringLiteral(
            "SELECT string_agg(f.serie || '-' || f.numero || ':' || p.numero || ':' || f.estadofel || ':' || (f.cae <> ''), ',' ORDER BY f.numero) "
            "FROM facturas_enc f JOIN pedidos_enc p ON p.serie_f = f.serie AND p.numero_f = f.numero WHERE p.serie = 'PA' AND p.numero IN (6, 7, %1)")
                                             .arg(numero));
        QCOMPARE(facturas.count(QStringLiteral(":1:true")), 3);
        QCOMPARE(simuladorfel::certificados(), 3);

        // Three sets of each invoice and its check list; each set holds what the database stored for it:
        // the tax authority's series and number, the authorization, the total and the total in words.
        const QMap<QString, QString> paginas = textosPdf(pdfs.path());
        QCOMPARE(paginas.size(), 12);
        guardarPdfs();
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
        entrar(QStringLiteral("ventas1"));
        lista = opcion(menu, QStringLiteral("VM0"));
        QVERIFY(pedidostest::pedidos(listaPedidos(lista)).contains(QStringLiteral("PA-%1 F").arg(numero)));
    }
};

QTEST_MAIN(tst_VentaCompleta)
#include "tst_VentaCompleta.moc"
