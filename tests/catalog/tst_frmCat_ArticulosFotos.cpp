/*
 * Runs the photo window against a test database, with its file dialogs replaced by functions that
 * answer from the fields elegido and destino. A test sets the answer, clicks a button or calls
 * GuardarImagen, and then checks the window's position, the rows in the table, the file written or
 * the message shown. The rows stay from one test to the next, so the tests work on different
 * presentations or compare with a count taken beforehand. cleanup closes the windows and enters as
 * admin again, because one test changes the user.
 */
#include "base/globales.h"
#include "catalog/frmcat_articulosfotos.h"
#include "catalog/frmcat_articulosfotos_logica.h"
#include "catalog/registro.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace consultatest;
using namespace frmCat_ArticulosFotosLogica;

namespace {

QPushButton* boton(QWidget* w, const char* nombre) { return w->findChild<QPushButton*>(QLatin1String(nombre)); }

// A real JPEG padded to `tamano` bytes (bytes after the end marker are ignored by readers).
QByteArray imagen(qint64 tamano, QColor color = Qt::darkCyan)
{
    QImage i(120, 80, QImage::Format_RGB32);
    i.fill(color);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "JPG");
    // Padding only lengthens: if the encoded JPEG is already longer than tamano, it is returned as
    // it is. The exact size matters for the limit tests, whose sizes are far above that of a plain
    // 120 by 80 picture.
    if (b.size() < tamano) b.append(QByteArray(int(tamano - b.size()), '\x5a'));
    return b;
}

// The file is closed when f goes out of scope, so the returned path can be read at once. An
// existing file of that name is overwritten.
QString escribir(const QTemporaryDir& dir, const QString& nombre, const QByteArray& datos)
{
    const QString ruta = dir.filePath(nombre);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(datos);
    return ruta;
}

}  // namespace

// The photo window: adding within the size limit, withdrawing, browsing, saving in pieces, and what a
// user without "X07" may still do.
class tst_frmCat_ArticulosFotos : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QTemporaryDir dir;
    // Answer of the replaced open dialog; no value stands for a cancelled dialog.
    std::optional<QString> elegido;
    // Answer of the replaced save dialog, with no value again meaning cancelled.
    std::optional<QString> destino;
    QString nombrePropuesto;

    // The presentation goes in through the tag and decides which photos are shown. The article's
    // values are the same whatever the sku.
    frmCat_ArticulosFotos* abrir(const QString& sku = QStringLiteral("2001"))
    {
        shell::ArgumentosVentana a;
        a.tag = sku;
        a.valores = {{QStringLiteral("IdArticulo"), QStringLiteral("A002")},
                     {QStringLiteral("Articulo"), QStringLiteral("ACEITE VEGETAL")},
                     {QStringLiteral("Presentacion"), QStringLiteral("BOTELLA 1 LT")}};
        auto* w = new frmCat_ArticulosFotos(a);
        w->show();
        return w;
    }
    // Counts only rows in state 'A', so a withdrawn photo drops out although its row remains.
    static int guardadas(const char* sku)
    {
        return testsupport::sql(QStringLiteral("SELECT count(*) FROM imagenes.articulosimagenes WHERE estado = 'A' AND idpresentacion = %1")
                                    .arg(QLatin1String(sku)))
            .toInt();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        testsupport::freshDatabase();
        catalog::Registrar();
        // The lambdas read the fields when the window calls them, so setting them once is enough
        // and each test only has to fill the answer before its click.
        frmCat_ArticulosFotos::FijarDialogos([this](const QString&, const QString&) { return elegido; },
                                             [this](const QString&, const QString&, const QString& nombre) {
                                                 nombrePropuesto = nombre;
                                                 return destino;
                                             });
    }
    void init()
    {
        messages.clear();
        elegido.reset();
        destino.reset();
    }
    // The session goes back to admin because sinX07SoloVerYGuardar leaves ventas1 entered.
    void cleanup()
    {
        cerrarTodo();
        procesarCierre();
        testsupport::entrar(QStringLiteral("admin"));
    }

    void piezasYMovimientos()
    {
        // A piece holds 32768 bytes: exactly that many make one piece, and one byte more needs a
        // second.
        QCOMPARE(GuardarEnPiezas(QByteArray(32768, 'a'), dir.filePath(QStringLiteral("p1"))).piezas, 1);
        QCOMPARE(GuardarEnPiezas(QByteArray(32769, 'a'), dir.filePath(QStringLiteral("p2"))).piezas, 2);
        // Mover takes the position, the step and the count, and keeps the result between 0 and
        // count - 1. From 0 back stays 0, from 2 forward among 3 stays 2, and from 1 forward gives
        // 2.
        QCOMPARE(Mover(0, -1, 3), 0);
        QCOMPARE(Mover(2, 1, 3), 2);
        QCOMPARE(Mover(1, 1, 3), 2);
        QCOMPARE(NombreArchivo(15), QStringLiteral("Imagen_15.jpg"));
    }

    void limiteDeTamano_data()
    {
        QTest::addColumn<qint64>("tamano");
        QTest::addColumn<bool>("guardada");
        // The limit is inclusive and counted in bytes of 1000 to the KB: 256000 is stored and
        // 256001 is refused.
        QTest::newRow("256000") << qint64(256000) << true;
        QTest::newRow("256001") << qint64(256001) << false;
    }
    void limiteDeTamano()
    {
        QFETCH(qint64, tamano);
        QFETCH(bool, guardada);
        // Both data rows use presentation 1001, so the second starts with the photo the first one
        // stored.
        const int antes = guardadas("1001");
        auto* w = abrir(QStringLiteral("1001"));
        elegido = escribir(dir, QStringLiteral("foto%1.jpg").arg(tamano), imagen(tamano));
        boton(w, "cNuevo")->click();
        QCOMPARE(guardadas("1001"), antes + (guardada ? 1 : 0));
        if (guardada) {
            // The highest idtabla is the row just added. Its full 256000 bytes, padding included,
            // show that the file is stored as it came and not encoded again.
            QCOMPARE(testsupport::sql(QStringLiteral("SELECT length(picture) FROM imagenes.articulosimagenes ORDER BY idtabla DESC LIMIT 1")),
                     QStringLiteral("256000"));
            QCOMPARE(w->cuantas(), antes + 1);
            QVERIFY(messages.boxes.isEmpty());
        } else {
            QCOMPARE(messages.lastText(), QStringLiteral("No puede cargar archivos de mas de 256KB, Restructure su archivo"));
        }
    }

    void navegarRetirarYSinImagenes()
    {
        auto* w = abrir();
        for (QColor c : {Qt::red, Qt::green}) {
            elegido = escribir(dir, QStringLiteral("c.jpg"), imagen(1000, c));
            boton(w, "cNuevo")->click();
        }
        QCOMPARE(w->cuantas(), 2);
        // Positions start at 0 and the window moves to the photo just added, so after two it
        // stands at 1. Next stays there, and going back twice stops at 0.
        QCOMPARE(w->actual(), 1);
        boton(w, "cSiguiente")->click();
        QCOMPARE(w->actual(), 1);
        boton(w, "cAnterior")->click();
        boton(w, "cAnterior")->click();
        QCOMPARE(w->actual(), 0);
        QVERIFY(!w->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
        if (const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR"); !carpeta.isEmpty())
            w->grab().save(carpeta + QStringLiteral("/frmCat_ArticulosFotos.png"));

        // The id is read before the click, since afterwards the window stands on another photo.
        const QString primera = QString::number(w->idTablaActual());
        boton(w, "cEliminar")->click();
        // State and user are joined in one text: 'I' for withdrawn, followed by admin.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT estado || idusuariocrea FROM imagenes.articulosimagenes WHERE idtabla = ") + primera),
                 QStringLiteral("Iadmin"));
        QCOMPARE(w->cuantas(), 1);
        boton(w, "cEliminar")->click();
        QCOMPARE(w->cuantas(), 0);
        QCOMPARE(guardadas("2001"), 0);
        QVERIFY(!boton(w, "cAnterior")->isEnabled());
        QVERIFY(!boton(w, "cSiguiente")->isEnabled());
        // Rows are withdrawn, never deleted.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM imagenes.articulosimagenes WHERE idpresentacion = 2001")),
                 QStringLiteral("2"));
    }

    void guardarSobreArchivoMayorDejaSusBytes()
    {
        auto* w = abrir(QStringLiteral("2002"));
        // One byte over a piece, so the save below has to write two pieces and join them
        // correctly.
        const QByteArray datos = imagen(32769);
        elegido = escribir(dir, QStringLiteral("g.jpg"), datos);
        boton(w, "cNuevo")->click();
        // The target is longer than the photo. If it were not cut first, old 'x' bytes would
        // remain after the new content and the comparison would fail.
        const QString existente = escribir(dir, QStringLiteral("existente.jpg"), QByteArray(100000, 'x'));
        destino = existente;
        w->GuardarImagen();
        QCOMPARE(nombrePropuesto, NombreArchivo(w->idTablaActual()));
        QFile f(existente);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), datos);
        QCOMPARE(messages.lastText(), QStringLiteral("Imagen guardada en:\n") + existente);

        // Cancelling the dialog does nothing.
        messages.clear();
        destino.reset();
        w->GuardarImagen();
        QVERIFY(messages.boxes.isEmpty());
    }

    void sinX07SoloVerYGuardar()
    {
        // Inserted by SQL because the user entered below may not add photos. The two bytes are no
        // picture, so the save at the end must give back the stored bytes and not a picture
        // encoded anew.
        testsupport::sql(QStringLiteral("INSERT INTO imagenes.articulosimagenes (idpresentacion, picture, idusuariocrea) "
                                        "VALUES (3001, '\\x0102'::bytea, 'admin')"));
        testsupport::sql(QStringLiteral("DELETE FROM usuarios_permisos WHERE idusuario = 'ventas1' AND idmenu = 'X07'"));
        testsupport::entrar(QStringLiteral("ventas1"), QStringLiteral("clave1"));
        auto* w = abrir(QStringLiteral("3001"));
        QCOMPARE(w->cuantas(), 1);
        elegido = escribir(dir, QStringLiteral("n.jpg"), imagen(500));
        boton(w, "cNuevo")->click();
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [X07], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        boton(w, "cEliminar")->click();
        // One count covers both clicks: an added photo would make it 2 and a withdrawn one 0.
        QCOMPARE(guardadas("3001"), 1);
        destino = dir.filePath(QStringLiteral("vendedor.jpg"));
        w->GuardarImagen();
        QFile f(*destino);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\x01\x02"));
    }
};

QTEST_MAIN(tst_frmCat_ArticulosFotos)
#include "tst_frmCat_ArticulosFotos.moc"
