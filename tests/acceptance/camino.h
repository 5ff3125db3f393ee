#pragma once
// What the acceptance roads share: logging a user in as the program does, opening menu options, the
// order form's line dialog, the printed files read back and the faults made from outside the program.
#include "acceptance/empresademo.h"
#include "edocs/simuladorfel.h"
#include "orders/apoyo.h"
#include "shell/consultahost.h"
#include "shell/registro.h"
#include "shell/sesion.h"
#include "support/messagerecorder.h"
#include "platform/clientehttp.h"
#include "support/ventanas.h"
#include "ventanas.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <poppler-qt6.h>

namespace camino {

using pedidostest::procesar;
using pedidostest::ventana;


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

// Ends every session of the demo company's database but the asker's, as a server restart does.
void cortarSesiones()
{
    db::ConnectionInfo i = testsupport::dueno();
    i.database = empresademo::actual().database;
    db::Connection c;
    c.open(i);
    c.execute(db::Statement::sql(QStringLiteral("SELECT count(pg_terminate_backend(pid, 10000)) FROM pg_stat_activity "
                                                "WHERE datname = current_database() AND pid <> pg_backend_pid()")));
}

// A PDF file the print engine finished writing.
bool pdfTerminado(const QString& archivo)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 16) return false;
    f.seek(f.size() - 16);
    return f.read(16).contains("%%EOF");
}


class Camino {
public:
    testsupport::MessageRecorder messages;
    QTemporaryDir pdfs;
    QTemporaryDir ajustes;
    HostVentana menu{QStringLiteral("frmMenu")};

    // The demo company for one road, with a settings file of its own; `extra` is a company fixture applied
    // after the demo's, as another country's road needs.
    void abrir(const QString& extra = {})
    {
        RegistrarVentanas();
        empresademo::cargar();
        if (!extra.isEmpty()) empresademo::aplicar(extra);
        Sesion::gRutaIni = ajustes.filePath(QStringLiteral("Vexa.ini"));
    }

    // The FEL services in the settings are this run's simulator, as scripts/run writes them.
    static void felEnSimulador()
    {
        empresademo::sql(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro IN ('FelFirmador', 'FelCertificador', "
                                        "'FelReceptores', 'FelServicios') RETURNING 1")
                             .arg(simuladorfel::base()));
    }

    // Outside services answer within the road's time-outs; what is printed goes to PDF files to read back.
    void imprimirEnPdf()
    {
        www::setTiemposHttp({2000, 3000});
        qputenv("MV_PRINT_PDF_DIR", pdfs.path().toUtf8());
    }

    static void cerrar()
    {
        pedidostest::cerrarTodo();
        testsupport::salir();
        empresademo::borrar();
    }

    // The user logs in as the program's login does: the login procedure, then the company's session values.
    void entrar(const QString& usuario)
    {
        pedidostest::cerrarTodo();
        testsupport::entrar(usuario, usuario);
        QVERIFY(Funciones::CargarSesion());
        messages.clear();
    }

    // A menu option, opened the way the menu opens it.
    QWidget* opcion(const QString& codigo)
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
        auto* articulos = control<QTableView>(b, "vsArticulos");
        const int fila = int(testsupport::columna(articulos, 0).lastIndexOf(sku));
        QVERIFY2(fila >= 0, qPrintable(sku));
        articulos->setFocus();
        articulos->setCurrentIndex(articulos->model()->index(fila, 0));
        procesar();
        QTest::keyClick(articulos, Qt::Key_Return);
        procesar();
        QTest::keyClick(control<QTableView>(b, "vsData"), Qt::Key_Return);
        procesar();
        QWidget* d = ventana(QStringLiteral("frmMov_PedidosArtData"));
        QVERIFY(d);
        // The general list's candidate.
        auto* precios = control<QTreeView>(d, "lvPrecios");
        testsupport::elegirFila(precios, 0, QStringLiteral("0"));
        QCOMPARE(precios->currentIndex().siblingAtColumn(0).data().toString(), QStringLiteral("0"));
        if (candidato) *candidato = precios->currentIndex().siblingAtColumn(6).data().toString();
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

    struct Linea {
        QString buscar, sku, cantidad, precio;  // no price: the database's candidate stays
        QString candidato;                      // the general list's price the dialog offered
    };

    // ventas1's road: the order list, "Agregar", the series, the customer, the lines through the search
    // and the line dialog, "Grabar". Answers the order's number (0 when a step failed).
    int nuevoPedido(const QString& serie, const QString& cliente, QList<Linea>& lineas)
    {
        lista = opcion(QStringLiteral("VM0"));
        control<QPushButton>(lista, "cNuevo")->click();
        procesar();
        auto* series = control<QTreeView>(ventana(QStringLiteral("frmMov_PedidosSel")), "lvData");
        testsupport::elegirFila(series, 0, serie);
        QTest::keyClick(series, Qt::Key_Return);
        procesar();
        QPointer<QWidget> pedido = ventana(QStringLiteral("frmMov_PedidosData"));
        if (!pedido) return 0;
        pedido->activateWindow();
        (void)QTest::qWaitForWindowActive(pedido, 1000);
        const int numero = control(pedido, "Numero")->text().toInt();
        pedidostest::teclearYSalir(control(pedido, "IdCliente"), cliente);
        QTest::keyClick(pedido, Qt::Key_F11);
        procesar();
        for (Linea& l : lineas) {
            agregarLinea(pedido, l.buscar, l.sku, l.cantidad, l.precio, &l.candidato);
            if (QTest::currentTestFailed()) return 0;
        }
        pedidostest::foto(pedido, QStringLiteral("pedido-") + serie);
        control<QPushButton>(pedido, "btActualizar")->click();
        procesar();
        return pedido ? 0 : numero;
    }

    // "Pre Facturar" on the order's row of the list the order was made from.
    void prefacturar(const QString& serie, int numero)
    {
        const QStringList filas = pedidostest::pedidos(listaPedidos(lista));
        const int fila = int(filas.indexOf(QRegularExpression(QStringLiteral("%1-%2 .*").arg(serie).arg(numero))));
        QVERIFY2(fila >= 0, qPrintable(filas.join(QLatin1Char(','))));
        listaPedidos(lista)->setCurrentIndex(listaPedidos(lista)->model()->index(fila, 0));
        control<QPushButton>(lista, "cPreFac")->click();
        procesar();
    }

    // super1's road: the price queue, a double-click on the order, "Autorizar".
    void autorizarPrecio(const QString& serie, int numero)
    {
        QWidget* cola = opcion(QStringLiteral("VM1"));
        auto* l = control<QTreeView>(cola, "lvData");
        QModelIndex item;
        for (int i = 0; i < testsupport::filas(l); ++i)
            if (testsupport::celda(l, i, 0) == serie && testsupport::celda(l, i, 1).toInt() == numero) item = l->model()->index(i, 0);
        QVERIFY(item.isValid());
        l->setCurrentIndex(item);
        emit l->doubleClicked(item);
        procesar();
        QWidget* vista = ventana(QStringLiteral("frmMov_AutorizacionesPreData"));
        QVERIFY(vista);
        pedidostest::foto(vista, QStringLiteral("autorizacion-") + serie);
        control<QPushButton>(vista, "btAutorizar")->click();
        procesar();
    }

    // factura1's road: the invoicing queue, the orders ticked ("SERIE-NUMERO"); "Facturar" when asked.
    QWidget* colaFacturacion(const QStringList& pedidos)
    {
        QWidget* w = opcion(QStringLiteral("VM3"));
        auto* t = control<QTableWidget>(w, "lvData");
        int marcados = 0;
        for (int f = 0; f < t->rowCount(); ++f)
            if (pedidos.contains(t->item(f, 0)->text() + QLatin1Char('-') + t->item(f, 2)->text())) {
                t->item(f, 0)->setCheckState(Qt::Checked);
                ++marcados;
            }
        if (marcados != pedidos.size()) qWarning() << "orders not in the queue:" << pedidos << marcados;
        return marcados == pedidos.size() ? w : nullptr;
    }

    // The printed files beside the screenshots, to be looked at as the users see them.
    void guardarPdfs(const QString& prefijo)
    {
        const QString destino = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (destino.isEmpty()) return;
        QDir().mkpath(destino);
        for (const QFileInfo& f : QDir(pdfs.path()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            QFile::copy(f.absoluteFilePath(), destino + QLatin1Char('/') + prefijo + f.fileName());
    }

    static QTreeView* listaPedidos(QWidget* w) { return control<QTreeView>(w, "lvData"); }

    QPointer<QWidget> lista;  // the order list ventas1 last opened

};

}  // namespace camino
