// The credit and debit note form, its line dialog and its reprint window, driven by their control
// names against the test database and the FEL certifier simulator.
#include "base/ini.h"
#include "base/globales.h"
#include "certificadores.h"
#include "edocs/fixturasfel.h"
#include "edocs/simuladorfel.h"
#include "invoicing/registro.h"
#include "layouts/qrfel.h"
#include "platform/clientehttp.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "print/recorder.h"
#include "reprint/registro.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/combos.h"
#include "ui/ventana.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

namespace {

// Stored as the FelReporte parameter and also put before the cae to build the expected code image,
// so both sides must use this one string; it ends in uuid= because the cae follows directly.
const QString kDireccion = QStringLiteral("https://reportes.certificador.test/ingfacereport/ingfacereport_documento?uuid=");

QString q(const QString& s)
{
    return testsupport::sql(s);
}

// Only a visible window counts, so the tests read a null result both as never opened and as
// already closed.
QWidget* ventana(const char* nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(nombre) && w->isVisible()) return w;
    return nullptr;
}

template <typename W>
W* hijo(QWidget* w, const char* nombre)
{
    // A missing window or control ends the whole run through qFatal with the control's name, so
    // callers use the result without a null check.
    W* c = w ? w->findChild<W*>(QLatin1String(nombre)) : nullptr;
    if (!c) qFatal("no control %s", nombre);
    return c;
}

QString texto(QWidget* w, const char* nombre)
{
    return hijo<QLabel>(w, nombre)->text();
}

// Chooses a combo's row by its code, as a click on it does.
bool elegir(QWidget* w, const char* combo, const QString& codigo)
{
    auto* c = hijo<QComboBox>(w, combo);
    // Setting a combo's index from code does not emit activated, the signal of a user's choice, so
    // it is emitted by hand; without it a handler on that signal would not run. A code that is not
    // in the list returns false and emits nothing.
    if (!Funciones::SeleccionarCodigoCombo(c, codigo)) return false;
    emit c->activated(c->currentIndex());
    return true;
}

void escribir(QWidget* w, const char* caja, const QString& texto)
{
    auto* c = hijo<QLineEdit>(w, caja);
    // Selecting everything first makes the typed keys replace the old text: 20 typed over 12.5
    // gives 20, not 12.520. An empty texto sends no keys and leaves the box as it was.
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, texto);
}

void procesar()
{
    // processEvents() alone does not carry out a deleteLater() when no event loop is running, so
    // deferred deletions are sent first; otherwise closed windows waiting for deletion would stay
    // alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void guardarPantalla(QWidget* w, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    // Pictures are saved only when the variable is set; an ordinary run writes nothing.
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    w->grab().save(carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png"));
}

}  // namespace

// One database and one session serve all the tests, while the form, the simulator and the recorded
// messages start afresh before each. Notes issued by one test therefore remain for the next, so a
// test looks up its own note by idncr or compares a count with one read beforehand, not with a
// fixed total.
class tst_frmMov_NotasCreditoCon : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Holds the session's Vexa.ini during the run and is removed with this object, which keeps the
    // tests away from a user's own settings.
    QTemporaryDir dir;
    QWidget* form = nullptr;

    // The texts of all recorded boxes in the order shown, so one comparison checks both which
    // messages came and that there were no others.
    QStringList textos() const
    {
        QStringList t;
        for (const auto& b : messages.boxes) t << b.text;
        return t;
    }

    QWidget* abrir()
    {
        QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_NotasCreditoCon"), shell::ArgumentosVentana{});
        w->show();
        procesar();
        return w;
    }

    // The invoice and the note transaction, as the user picks them.
    void factura(const QString& serie, const QString& numero, const QString& transaccion = QString())
    {
        // The order matters: Enter in Numero looks the invoice up and offers the transactions of
        // its currency in SerieNC, so a transaction can be chosen only afterwards. An empty
        // transaccion leaves the form's present choice alone. A failed QVERIFY here leaves this
        // helper, not the test that called it.
        QVERIFY(elegir(form, "Serie", serie));
        escribir(form, "Numero", numero);
        QTest::keyClick(hijo<QLineEdit>(form, "Numero"), Qt::Key_Return);
        if (!transaccion.isEmpty()) QVERIFY(elegir(form, "SerieNC", transaccion));
    }

    // Insert in the list, then the line typed in the dialog and saved with Enter in Valor.
    void agregarLinea(const QString& descripcion, const QString& valor)
    {
        auto* lista = hijo<QTreeView>(form, "lvData");
        QTest::keyClick(lista, Qt::Key_Insert);
        QWidget* d = ventana("frmMov_NotasCreditoDet1");
        // When the dialog does not open, the texts of the messages shown go into the failure
        // report, which usually tells why.
        QVERIFY2(d, qPrintable(textos().join(QLatin1Char('|'))));
        // A new line starts with quantity 1, written without decimals; a stored quantity is shown
        // with them, as in 3.00.
        QCOMPARE(hijo<QLineEdit>(d, "Cantidad")->text(), QStringLiteral("1"));
        escribir(d, "Descripcion", descripcion);
        escribir(d, "Valor", valor);
        QTest::keyClick(hijo<QLineEdit>(d, "Valor"), Qt::Key_Return);
        procesar();
        QVERIFY(!ventana("frmMov_NotasCreditoDet1"));
    }

    // Automatico converts to 0, so a result above 0 means that the form holds a note with an id.
    int notaEnPantalla() const { return texto(form, "IdNC").toInt(); }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasfel::cargarEmpresa();
        // These four addresses are updated, not inserted, so their rows must already exist at this
        // point; GFACE and FelReporte get their rows from the INSERT that follows.
        q(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro IN ('FelFirmador', 'FelCertificador', 'FelReceptores', 'FelServicios')")
              .arg(simuladorfel::base()));
        q(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('GFACE', 'JW01'), ('FelReporte', '%1')").arg(kDireccion));
        // A certified invoice in dollars, FCAM-2, besides FEL-1 in quetzales.
        q(QStringLiteral("INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, tasa, "
                         "idtipopago, dias, vence, idtipoprecio, pimpuesto, subtotal, iva, total, saldo, idusuario, tipodte) SELECT serie, 2, "
                         "fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, tasa, idtipopago, dias, vence, idtipoprecio, "
                         "pimpuesto, subtotal, iva, total, saldo, idusuario, tipodte FROM facturas_enc WHERE serie = 'FCAM' AND numero = 1"));
        // The copy leaves out the certification columns, so they are filled in here; without them
        // the look-up could refuse FCAM-2 as it refuses the uncertified FEL-3.
        q(QStringLiteral("UPDATE facturas_enc SET estadofel = 1, cae = 'F0F0F0F0-0000-4000-8000-000000000002', idseriesat = 'F0F0F0F0', "
                         "idsat = '42' WHERE serie = 'FCAM' AND numero = 2"));
        invoicing::Registrar();
        reprint::Registrar();
        ConectarCertificadores();
        testsupport::entrar(QStringLiteral("factura1"));
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        Sesion::gIdAgencia = QStringLiteral("gt");
        // One test makes the certifier give no answer, and these limits bound how long its request
        // waits.
        www::setTiemposHttp({2000, 3000});
        // A fixed source with one printer makes the results independent of the printers installed
        // on the machine.
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Oficina")}; });
        PrinterControl::FijarImpresoraActual(QStringLiteral("Oficina"));
    }

    void init()
    {
        // Tests expect exact numbers of certifications, such as 1 after one note, so the simulator
        // starts over each time.
        simuladorfel::reiniciar();
        simuladorfel::credenciales({{QStringLiteral("usuario"), QStringLiteral("EMISOR_PRUEBA")},
                                    {QStringLiteral("llave"), QStringLiteral("prueba-llave-certificador-0001")},
                                    {QStringLiteral("alias"), QStringLiteral("EMISOR_PRUEBA_FIRMA")},
                                    {QStringLiteral("llave_firma"), QStringLiteral("prueba-llave-firma-0002")}});
        // One test changes this profile. Setting it again at the start covers the case where that
        // test stopped at a failed comparison before reaching its end.
        q(QStringLiteral("UPDATE parametros SET valor = 'JW01' WHERE parametro = 'GFACE'"));
        messages.clear();
        form = abrir();
    }

    void cleanup()
    {
        // The prefix takes in the form, its line dialog and the reprint window, so a test that
        // failed halfway leaves none of them to be found by name in the next.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(QLatin1String("frmMov_Notas"))) w->close();
        procesar();
    }

    // Invoice, transaction, two lines, "Imprimir": the note gets its number, is certified, prints with
    // its own code, and the form is cleared for the next one.
    void aNoteIsIssuedCertifiedAndPrinted()
    {
        factura(QStringLiteral("FEL"), QStringLiteral("1"), QStringLiteral("NDB"));
        QCOMPARE(texto(form, "tNombre"), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        QCOMPARE(texto(form, "Fecha"), QStringLiteral("01-dic-2026"));
        QCOMPARE(texto(form, "Moneda"), QStringLiteral("QUETZALES"));
        QCOMPARE(texto(form, "Valor"), QStringLiteral("180.00"));
        QCOMPARE(texto(form, "IdNC"), QStringLiteral("Automatico"));
        agregarLinea(QStringLiteral("INTERESES POR MORA"), QStringLiteral("1000"));
        agregarLinea(QStringLiteral("GASTOS DE COBRANZA"), QStringLiteral("234.5"));
        // Read before printing, because a successful print returns IdNC to Automatico and the id
        // would be lost for the queries below.
        const int nota = notaEnPantalla();
        QVERIFY(nota > 0);
        // 1000 + 234.5 gives 1,234.50, well above the invoice's 180.00. This NDB is issued all the
        // same, while an NCR of 5,000.00 on the same invoice is refused in another test.
        QCOMPARE(texto(form, "TotalNC"), QStringLiteral("1,234.50"));
        QCOMPARE(hijo<QTreeView>(form, "lvData")->model()->rowCount(), 2);
        guardarPantalla(form, QStringLiteral("frmMov_NotasCreditoCon"));
        // Read before the click: the note must take the correlativo as it stood then.
        const int siguiente = q(QStringLiteral("SELECT correlativo FROM sistema_xop.cxc_transacciones WHERE codigo = 'NDB'")).toInt();

        // The note is issued, certified and printed before click() returns, so the capture has to
        // be in place first and the results can be checked right after.
        print::JobCapture capture;
        hijo<QPushButton>(form, "cImprimir")->click();
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(textos().join(QLatin1Char('|'))));
        // Estado E means issued and estadofel 1 certified. The two are separate: a note whose
        // certification gets no answer stays at E with 0.
        QCOMPARE(q(QStringLiteral("SELECT concat_ws('|', estado, numero, estadofel) FROM ventasnotacredito WHERE idncr = %1").arg(nota)),
                 QStringLiteral("E|%1|1").arg(siguiente));
        QCOMPARE(simuladorfel::certificados(), 1);
        QCOMPARE(capture.count(), 1);
        const QStringList impreso = [&] {
            QStringList t;
            for (const auto& it : capture.last().texts()) t << it.text;
            return t;
        }();
        QCOMPARE(impreso.count(QStringLiteral("Q. 1,234.50")), 4);
        QCOMPARE(impreso.count(QString::fromUtf8("NOTA DE DEBITO ELECTRÓNICA")), 2);
        const QString cae = q(QStringLiteral("SELECT cae FROM ventasnotacredito WHERE idncr = %1").arg(nota));
        QVERIFY(!cae.isEmpty());
        int codigos = 0;
        // The codes are picked out by their rounded width of 720, which leaves other images aside;
        // each must equal the image made from the address and this note's own cae.
        for (const auto& it : capture.last().items())
            if (it.kind == print::Recorder::Kind::Image && qRound(it.box.width()) == 720) {
                QCOMPARE(it.image, layouts::ImagenQRFel(kDireccion + cae));
                ++codigos;
            }
        QCOMPARE(codigos, 2);

        // Cleared for the next note; the invoice series stays.
        QCOMPARE(texto(form, "IdNC"), QStringLiteral("Automatico"));
        QCOMPARE(texto(form, "TotalNC"), QStringLiteral("0.00"));
        QCOMPARE(texto(form, "tNombre"), QString());
        QCOMPARE(hijo<QLineEdit>(form, "Numero")->text(), QString());
        QCOMPARE(hijo<QComboBox>(form, "SerieNC")->count(), 0);
        QCOMPARE(hijo<QTreeView>(form, "lvData")->model()->rowCount(), 0);
        QCOMPARE(ui::tag(hijo<QComboBox>(form, "Serie")), QStringLiteral("FEL"));
    }

    void refusalsIssueNothingAndKeepTheForm_data()
    {
        QTest::addColumn<QString>("transaccion");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("aviso");
        // Lines can be added with no transaction chosen; the missing choice is reported only at
        // cImprimir.
        QTest::newRow("no transaction") << "" << QStringList{"5"} << "Seleccione una serie para nota de credito/debito";
        // The dialog accepts each zero by itself, and it is their sum, 0 + 0.00 = 0, that is
        // refused.
        QTest::newRow("lines summing to zero") << "NDB" << QStringList{"0", "0.00"} << "El Valor de la nota de credito/debito no puede ser cero.";
        // The expected text stops at the bracket because only the beginning is compared; the
        // amount after it can differ without failing the row.
        QTest::newRow("server refusal") << "NCR" << QStringList{"5000"} << "EL VALOR DE LA NOTA (5,000.00) EXCEDE LO QUE PERMITE LA FACTURA FEL-1 (";
    }

    void refusalsIssueNothingAndKeepTheForm()
    {
        QFETCH(QString, transaccion);
        QFETCH(QStringList, valores);
        QFETCH(QString, aviso);
        factura(QStringLiteral("FEL"), QStringLiteral("1"), transaccion);
        for (const QString& v : valores) agregarLinea(QStringLiteral("AJUSTE"), v);
        // Both values are taken before the click to compare with afterwards. Notes issued by other
        // tests may already be in the count, so a fixed number would not do.
        const QString total = texto(form, "TotalNC");
        const QString emitidas = q(QStringLiteral("SELECT count(*) FROM ventasnotacredito WHERE estado = 'E'"));
        print::JobCapture capture;
        hijo<QPushButton>(form, "cImprimir")->click();
        QCOMPARE(messages.boxes.size(), 1);
        QVERIFY2(messages.lastText().startsWith(aviso), qPrintable(messages.lastText()));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM ventasnotacredito WHERE estado = 'E'")), emitidas);
        QCOMPARE(capture.count(), 0);
        QCOMPARE(texto(form, "TotalNC"), total);
        QCOMPARE(hijo<QTreeView>(form, "lvData")->model()->rowCount(), int(valores.size()));
        QCOMPARE(hijo<QLineEdit>(form, "Numero")->text(), QStringLiteral("1"));
        // The note keeps its id and its lines after the refusal; only issuing it was stopped.
        QVERIFY(notaEnPantalla() > 0);
    }

    // The line dialog refuses a blank description and stays as typed; Enter on a line changes it, keeping
    // its quantity; Delete removes it after the question.
    void theLineDialogAndTheListKeys()
    {
        factura(QStringLiteral("FEL"), QStringLiteral("1"), QStringLiteral("NCR"));
        QTest::keyClick(hijo<QTreeView>(form, "lvData"), Qt::Key_Insert);
        QWidget* d = ventana("frmMov_NotasCreditoDet1");
        QVERIFY(d);
        // The form is disabled while its dialog is open and must be enabled again once the line is
        // saved.
        QVERIFY(!form->isEnabled());
        QVERIFY(hijo<QLineEdit>(d, "Cantidad")->isReadOnly());
        // Three blanks count as no description, so the check has to look past spaces and not just
        // at the length.
        escribir(d, "Descripcion", QStringLiteral("   "));
        escribir(d, "Valor", QStringLiteral("12.5"));
        guardarPantalla(d, QStringLiteral("frmMov_NotasCreditoDet1"));
        QTest::keyClick(hijo<QLineEdit>(d, "Valor"), Qt::Key_Return);
        QCOMPARE(textos(), QStringList{QStringLiteral("La descripcion es Obligatoria")});
        // It must be the very same dialog, not a new one, which is also why d can be used for the
        // second attempt.
        QCOMPARE(ventana("frmMov_NotasCreditoDet1"), d);
        QCOMPARE(hijo<QLineEdit>(d, "Valor")->text(), QStringLiteral("12.5"));
        escribir(d, "Descripcion", QStringLiteral("DESCUENTO"));
        QTest::keyClick(hijo<QLineEdit>(d, "Valor"), Qt::Key_Return);
        procesar();
        QVERIFY(form->isEnabled());
        QCOMPARE(texto(form, "TotalNC"), QStringLiteral("12.50"));

        // Cantidad is read-only in the dialog, so a quantity other than 1 is set straight in the
        // table; reactivar() then makes the form take up the changed row.
        q(QStringLiteral("UPDATE ventasnotacreditodet1 SET cantidad = 3 WHERE idncr = %1").arg(notaEnPantalla()));
        qobject_cast<ui::Ventana*>(form)->reactivar();
        procesar();
        auto* lista = hijo<QTreeView>(form, "lvData");
        QTest::keyClick(lista, Qt::Key_Return);
        d = ventana("frmMov_NotasCreditoDet1");
        QVERIFY(d);
        QCOMPARE(hijo<QLineEdit>(d, "Cantidad")->text(), QStringLiteral("3.00"));
        QCOMPARE(hijo<QLineEdit>(d, "Descripcion")->text(), QStringLiteral("DESCUENTO"));
        escribir(d, "Valor", QStringLiteral("20"));
        QTest::keyClick(hijo<QLineEdit>(d, "Valor"), Qt::Key_Return);
        procesar();
        // The one box is still the description message from the first attempt; changing the line
        // added none.
        QCOMPARE(messages.boxes.size(), 1);
        // The total adds up the Valor of the lines without multiplying by the quantity: 3 with a
        // Valor of 20 gives 20.00, not 60.00.
        QCOMPARE(texto(form, "TotalNC"), QStringLiteral("20.00"));
        QCOMPARE(lista->model()->index(0, 1).data().toString(), QStringLiteral("3.00"));

        messages.clear();
        // The answer has to be set before the key, because the question is asked and answered
        // while the key press is being handled.
        messages.answer(ui::Answer::No);
        QTest::keyClick(lista, Qt::Key_Delete);
        QCOMPARE(messages.lastText(), QStringLiteral("Esta seguro de eliminar la linea seleccionada"));
        QCOMPARE(lista->model()->rowCount(), 1);
        messages.answer(ui::Answer::Yes);
        QTest::keyClick(lista, Qt::Key_Delete);
        QCOMPARE(lista->model()->rowCount(), 0);
        QCOMPARE(texto(form, "TotalNC"), QStringLiteral("0.00"));
    }

    // Another currency offers its own transactions and drops the choice; the same currency keeps it. A
    // failed look-up opens no line dialog, even after an earlier one succeeded.
    void theInvoiceCheck()
    {
        QTest::keyClick(hijo<QTreeView>(form, "lvData"), Qt::Key_Insert);
        // Insert checks the invoice itself, so on an empty form it stops at the missing series.
        QCOMPARE(textos(), QStringList{QStringLiteral("Debe Seleccionar una Serie")});
        messages.clear();
        factura(QStringLiteral("FEL"), QStringLiteral("1"), QStringLiteral("NCR"));
        auto* serieNC = hijo<QComboBox>(form, "SerieNC");
        QCOMPARE(serieNC->count(), 3);
        // Looks the same invoice up again without choosing a transaction, to show that NCR
        // survives a second look-up.
        factura(QStringLiteral("FEL"), QStringLiteral("1"));
        QCOMPARE(ui::tag(serieNC), QStringLiteral("NCR"));
        factura(QStringLiteral("FCAM"), QStringLiteral("2"));
        QCOMPARE(texto(form, "Moneda"), QStringLiteral("DOLARES"));
        // A single offered transaction is not chosen by itself: the list holds NCRD alone and the
        // tag stays empty.
        QCOMPARE(serieNC->count(), 1);
        QCOMPARE(Funciones::CodigoCombo(serieNC, 0), QStringLiteral("NCRD"));
        QCOMPARE(ui::tag(serieNC), QString());
        QVERIFY(messages.boxes.isEmpty());

        factura(QStringLiteral("FEL"), QStringLiteral("3"));
        QCOMPARE(textos(), QStringList{QStringLiteral("LA FACTURA FEL-3 NO ESTA CERTIFICADA")});
        QTest::keyClick(hijo<QTreeView>(form, "lvData"), Qt::Key_Insert);
        QVERIFY(!ventana("frmMov_NotasCreditoDet1"));
        // Insert after the failed look-up has not created a note either.
        QCOMPARE(texto(form, "IdNC"), QStringLiteral("Automatico"));
    }

    // A certifier that does not answer leaves the note issued, unprinted and on the form, its lines
    // locked; the reprint window certifies it later, once, and prints it.
    void aTimedOutCertificationIsFinishedByTheReprint()
    {
        factura(QStringLiteral("FEL"), QStringLiteral("1"), QStringLiteral("NDB"));
        agregarLinea(QStringLiteral("FLETE"), QStringLiteral("75"));
        const int nota = notaEnPantalla();
        // Set once the line is in, so that it strikes the certification started by cImprimir.
        simuladorfel::fallo(QStringLiteral("certificacion"), QStringLiteral("espera"));
        print::JobCapture capture;
        hijo<QPushButton>(form, "cImprimir")->click();
        QCOMPARE(capture.count(), 0);
        // Issuing does not depend on the certifier's answer: the note is stored with estado E
        // while estadofel is still 0, and the reprint later starts from that.
        QCOMPARE(q(QStringLiteral("SELECT concat_ws('|', estado, estadofel) FROM ventasnotacredito WHERE idncr = %1").arg(nota)),
                 QStringLiteral("E|0"));
        QCOMPARE(notaEnPantalla(), nota);
        QCOMPARE(texto(form, "TotalNC"), QStringLiteral("75.00"));
        // Issued: the list's keys change nothing any more.
        QTest::keyClick(hijo<QTreeView>(form, "lvData"), Qt::Key_Insert);
        QTest::keyClick(hijo<QTreeView>(form, "lvData"), Qt::Key_Return);
        QVERIFY(!ventana("frmMov_NotasCreditoDet1"));
        // Drops whatever the failed certification and the locked keys reported, because the next
        // comparison expects exactly one text.
        messages.clear();

        hijo<QPushButton>(form, "cReImp")->click();
        QWidget* ri = ventana("frmMov_NotasCreditoRI");
        QVERIFY(ri);
        QVERIFY(!form->isEnabled());
        // Where the key SAP exists only debit documents are offered.
        QCOMPARE(hijo<QComboBox>(ri, "CCTran")->count(), 1);
        QVERIFY(elegir(ri, "CCTran", QStringLiteral("NDB")));
        guardarPantalla(ri, QStringLiteral("frmMov_NotasCreditoRI"));
        // A number that does not exist must leave the window open with both choices as they were,
        // so that only the number needs typing again.
        escribir(ri, "Numero", QStringLiteral("999"));
        hijo<QPushButton>(ri, "cImprimir")->click();
        QCOMPARE(textos(), QStringList{QStringLiteral("No existe el documento seleccionado")});
        QCOMPARE(hijo<QLineEdit>(ri, "Numero")->text(), QStringLiteral("999"));
        QCOMPARE(ui::tag(hijo<QComboBox>(ri, "CCTran")), QStringLiteral("NDB"));
        messages.clear();

        // The reprint finds a note by transaction and numero, not by the idncr that the form
        // shows, so the number is read from the table.
        escribir(ri, "Numero", q(QStringLiteral("SELECT numero FROM ventasnotacredito WHERE idncr = %1").arg(nota)));
        hijo<QPushButton>(ri, "cImprimir")->click();
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(textos().join(QLatin1Char('|'))));
        QCOMPARE(q(QStringLiteral("SELECT estadofel FROM ventasnotacredito WHERE idncr = %1").arg(nota)), QStringLiteral("1"));
        QCOMPARE(simuladorfel::certificados(), 1);
        // The capture spans both windows; it counts 1 here because the first attempt printed
        // nothing.
        QCOMPARE(capture.count(), 1);
        // The reprint stays open for the next document; printing again certifies nothing more.
        hijo<QPushButton>(ri, "cImprimir")->click();
        QCOMPARE(capture.count(), 2);
        QCOMPARE(simuladorfel::certificados(), 1);
        hijo<QPushButton>(ri, "cSalida")->click();
        procesar();
        QVERIFY(form->isEnabled());
    }

    // A profile whose printer is not in this build says so before anything is sent; none prints nothing.
    void profilesWithoutAPrinterHere()
    {
        q(QStringLiteral("UPDATE parametros SET valor = 'INFILE' WHERE parametro = 'GFACE'"));
        factura(QStringLiteral("FEL"), QStringLiteral("1"), QStringLiteral("NDB"));
        agregarLinea(QStringLiteral("FLETE"), QStringLiteral("10"));
        print::JobCapture capture;
        hijo<QPushButton>(form, "cImprimir")->click();
        QCOMPARE(textos(), QStringList{QStringLiteral("La impresion de notas del perfil INFILE no esta disponible en esta version")});
        // The note is issued in the database all the same; what is held back is the request to the
        // certifier, hence estado E with 0 certifications.
        QCOMPARE(q(QStringLiteral("SELECT estado FROM ventasnotacredito WHERE idncr = %1").arg(notaEnPantalla())), QStringLiteral("E"));
        QCOMPARE(simuladorfel::certificados(), 0);
        QVERIFY(notaEnPantalla() > 0);

        messages.clear();
        q(QStringLiteral("UPDATE parametros SET valor = '' WHERE parametro = 'GFACE'"));
        // The issued note of the first half is still on the form, so it is cleared before a new
        // one begins. invokeMethod calls LimpiarNota by name, which works only while it stays a
        // slot or invokable.
        QMetaObject::invokeMethod(form, "LimpiarNota");
        factura(QStringLiteral("FEL"), QStringLiteral("1"), QStringLiteral("NDB"));
        agregarLinea(QStringLiteral("FLETE"), QStringLiteral("10"));
        hijo<QPushButton>(form, "cImprimir")->click();
        QVERIFY(messages.boxes.isEmpty());
        // The query takes the id on screen, so it also proves that the form was not cleared:
        // Automatico would give 0 and the note would not be found.
        QCOMPARE(q(QStringLiteral("SELECT estado FROM ventasnotacredito WHERE idncr = %1").arg(notaEnPantalla())), QStringLiteral("E"));
        QCOMPARE(capture.count(), 0);
        QCOMPARE(simuladorfel::certificados(), 0);
    }

    // Without FEL or FeSV the button is a developers' aid only.
    void reprintWithoutElectronicDocuments()
    {
        q(QStringLiteral("UPDATE parametros SET valor = 'N' WHERE parametro = 'FEL'"));
        // The user is not in the developers' list yet, so this click must do nothing at all, not
        // even show a message.
        hijo<QPushButton>(form, "cReImp")->click();
        QVERIFY(!ventana("frmMov_NotasCreditoRI"));
        QVERIFY(messages.boxes.isEmpty());
        Sesion::gDesarrolladores = QStringList{QStringLiteral("factura1")};
        // The answers to NOTA and Regenera are queued in that order before the click, which asks
        // both questions before it returns.
        messages.answerInput(QStringLiteral("7"));
        messages.answerInput(QStringLiteral("S"));
        hijo<QPushButton>(form, "cReImp")->click();
        Sesion::gDesarrolladores.clear();
        // FEL and the developers' list are put back before the comparisons below, since a failing
        // one leaves the test at once and init() restores neither.
        q(QStringLiteral("UPDATE parametros SET valor = 'S' WHERE parametro = 'FEL'"));
        QStringList titulos;
        for (const auto& b : messages.boxes) titulos << b.title;
        QCOMPARE(titulos, (QStringList{"NOTA", "Regenera", "Error"}));
        // Input questions are recorded as boxes too, so they come ahead of the error. JW01 prints
        // in the tests above, yet on this path it is reported as having no printer.
        QCOMPARE(textos(), (QStringList{"0", "N", "La impresion de notas del perfil JW01 no esta disponible en esta version"}));
    }
};

// QTEST_MAIN creates a QApplication, which widgets need; a guiless main would not do for this
// class.
QTEST_MAIN(tst_frmMov_NotasCreditoCon)
#include "tst_frmMov_NotasCreditoCon.moc"
