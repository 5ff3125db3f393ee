// The re-invoicing wizard, driven by its control names against the test database and the FEL certifier
// simulator: its three steps and their checks, new prices that wait for the confirmation, and what is
// certified and printed after the server re-invoiced.
#include "base/ini.h"
#include "base/globales.h"
#include "certificadores.h"
#include "edocs/fixturasfel.h"
#include "edocs/simuladorfel.h"
#include "fixturasfacturacion.h"
#include "invoicing/frmmov_refacturaciones.h"
#include "invoicing/registro.h"
#include "platform/clientehttp.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "printing/impresion.h"
#include "reprint/registro.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/grilla.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Ends in "uuid=" so that a document's identifier can follow it; initTestCase stores it in the
// parameter FelReporte.
const QString kDireccion = QStringLiteral("https://reportes.certificador.test/ingfacereport/ingfacereport_documento?uuid=");

// Runs a statement on the test database and gives its result as text. The tests use it for changes
// as well as for reading, and convert counts with toInt().
QString q(const QString& s)
{
    return testsupport::sql(s);
}

// Looks for a descendant by object name and type. A null window, a wrong name or a control of
// another type ends the whole run through qFatal, so callers can use the pointer without checking
// it.
template <typename W>
W* hijo(QWidget* w, const char* nombre)
{
    W* c = w ? w->findChild<W*>(QLatin1String(nombre)) : nullptr;
    if (!c) qFatal("no control %s", nombre);
    return c;
}

// Works for labels only: a line edit with that name would stop the run in hijo.
QString texto(QWidget* w, const char* nombre)
{
    return hijo<QLabel>(w, nombre)->text();
}

// Asks whether the control would show if the window did, so the answer does not depend on the
// window being on screen. A control inside a hidden step's frame counts as not visible.
bool visible(QWidget* w, const char* nombre)
{
    return hijo<QWidget>(w, nombre)->isVisibleTo(w);
}

// Deferred deletions are sent explicitly because processEvents() does not carry them out by
// itself; without the first call, a closed window could live on into the next test.
void procesar()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Saves a picture only when MV_SCREENSHOT_DIR is set, so an ordinary run writes no images. The
// folder is created if it is missing.
void guardarPantalla(QWidget* w, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    w->grab().save(carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png"));
}

// Each layout the dispatch reached: "series-number/format/length".
QStringList impresas;

}  // namespace

// Each test acts as the user, through the helpers that click and type by control name, and then
// compares the screen, the messages, the database, the layouts printed and the requests the
// simulator received. The form is opened anew for each test, but the database is built once, so
// what one test changes stays for the next. This makes the order matter: the first test only looks
// at invoice A-1, the second one re-invoices it, and FEL-20, FEL-21 and FEL-22 are each used up by
// a single scenario.
class tst_frmMov_Refacturaciones : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Holds the session's ini file and is removed with the test object, so the run does not touch
    // a real settings file.
    QTemporaryDir dir;
    // Set by init and closed by cleanup. A test that closes the form itself must set this to null,
    // or cleanup would use a destroyed window.
    frmMov_Refacturaciones* form = nullptr;

    // All the texts shown so far, used to explain a failed count of messages.
    QStringList textos() const
    {
        QStringList t;
        for (const auto& b : messages.boxes) t << b.text;
        return t;
    }

    // The list shows the series in its first five characters, padded with blanks: "A     -
    // FACTURA..." gives "A". A series that is not in the list leaves the selection as it was.
    void elegirSerie(const QString& serie)
    {
        auto* c = hijo<QComboBox>(form, "cbSerie");
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).left(5).trimmed() == serie) c->setCurrentIndex(i);
    }

    // Selecting the old text first makes the typed digits replace it: 77 followed by 1 gives 1,
    // not 771. Return ends the entry, and that is when the form checks the number and looks up the
    // invoice.
    void numero(const QString& n)
    {
        auto* c = hijo<QLineEdit>(form, "Numero");
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, n);
        QTest::keyClick(c, Qt::Key_Return);
    }

    // The click runs its handler before returning, so an answer to a question it asks must be set
    // beforehand. It also works on a hidden button, which is why visibility is tested separately.
    void clic(const char* boton) { hijo<QPushButton>(form, boton)->click(); }

    // Toggles the box: a second call unticks it.
    void marcar(const char* caja) { hijo<QCheckBox>(form, caja)->click(); }

    // Types a new price in a row of the grid, as a finished edit of the cell leaves it.
    void nuevoPrecio(int fila, const QString& precio)
    {
        // The row counts from 1 as in texto(), where row 0 is the heading, while item() counts
        // from 0 and without the fixed column. Row 3 is therefore item row 2, and item column 4 is
        // texto()'s column 5, "Nuevo Precio".
        auto* g = hijo<ui::Grilla>(form, "vsData");
        g->item(fila - 1, 4)->setText(precio);
        procesar();
    }

    int paso() const { return form->paso(); }

    // Gives the one step whose frame is visible, -1 if there is none and -2 if there are two or
    // more. Comparing it with 1 therefore also proves that steps 0 and 2 are hidden, which paso()
    // alone would not show.
    int pasoVisible() const
    {
        int visto = -1;
        for (int i = 0; i < 3; ++i)
            if (hijo<QFrame>(form, qPrintable(QStringLiteral("Pasos_%1").arg(i)))->isVisibleTo(form)) {
                if (visto >= 0) return -2;
                visto = i;
            }
        return visto;
    }

private slots:
    // Runs once, before all tests. The data come first, then the registrations that init relies on
    // to create the form by name, and then the session of the user factura1.
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasfel::cargarEmpresa();
        fixturasfacturacion::cargar(QStringLiteral("refacturacion/facturas.sql"));
        // FEL-20 to FEL-22: certified, without notes.
        for (int n : {20, 21, 22}) {
            // The three invoices differ only in their number. The amounts agree with each other:
            // 12 percent of 8.93 is 1.07, and together they make the total of 10.
            q(QStringLiteral("INSERT INTO facturas_enc (serie, numero, idcliente, tnombre, tnit, idmoneda, idtipopago, pimpuesto, subtotal, "
                             "iva, total, saldo, idusuario, tipodte) VALUES ('FEL', %1, '00001', 'COMERCIAL LA ESTRELLA, S.A.', '1234567-8', "
                             "'Q', 2, 12, 8.93, 1.07, 10, 10, 'factura1', 'FACT')")
                  .arg(n));
            q(QStringLiteral("INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, idbodega, cantidad, "
                             "precio, subtotal, iva, total) VALUES ('FEL', %1, 1, 1001, 'A001', 'DETERGENTE EN POLVO', '01', 1, 10, 8.93, 1.07, 10)")
                  .arg(n));
            // The number completes the identifier and keeps it unique: 20 gives one ending in
            // 000000000020. Each %1 in the text is replaced by the same number.
            q(QStringLiteral("UPDATE facturas_enc SET estadofel = 1, cae = 'C0C0C0C0-0000-4000-8000-0000000000%1', idseriesat = 'C0C0C0C0', "
                             "idsat = '%1' WHERE serie = 'FEL' AND numero = %1")
                  .arg(n));
        }
        // All four service addresses lead to the simulator, so the documents are sent there and
        // its count of requests can be checked.
        q(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro IN ('FelFirmador', 'FelCertificador', 'FelReceptores', 'FelServicios')")
              .arg(simuladorfel::base()));
        // Works whether or not the loaded data already have these parameters: an existing row gets
        // the new value.
        q(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('GFACE', 'JW01'), ('FelReporte', '%1') "
                         "ON CONFLICT (parametro) DO UPDATE SET valor = EXCLUDED.valor")
              .arg(kDireccion));
        invoicing::Registrar();
        reprint::Registrar();
        ConectarCertificadores();
        using Impresion::Familia;
        // Puts recorders in place of the layouts. The code is captured because the call is read
        // only for series, number and argument: "A-4/6/5.5" is invoice A-4 in format 6 with
        // argument 5.5.
        for (const Impresion::Diseno d : {Impresion::Diseno{Familia::Refacturacion, 6}, Impresion::Diseno{Familia::Refacturacion, 100},
                                          Impresion::Diseno{Familia::Fel, 113}, Impresion::Diseno{Familia::Fel, 114}})
            Impresion::RegistrarFormato(d, [formato = d.codigo](const Impresion::Llamada& l) {
                impresas << QStringLiteral("%1-%2/%3/%4").arg(l.serie).arg(l.numero).arg(formato).arg(l.argumento);
            });
        // Registered apart because its entry is written without the argument, as "FEL-n/249 FEL".
        Impresion::RegistrarFormato({Familia::Refacturacion, 249},
                                    [](const Impresion::Llamada& l) { impresas << QStringLiteral("%1-%2/249 FEL").arg(l.serie).arg(l.numero); });
        testsupport::entrar(QStringLiteral("factura1"));
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        Sesion::gIdAgencia = QStringLiteral("gt");
        // Limits the wait for a reply. The test in which the certifier stays silent runs into this
        // limit, so larger values make it slower.
        www::setTiemposHttp({2000, 3000});
        // A fixed list of printers makes the result independent of those installed on the machine;
        // the current printer is then chosen from that list.
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Oficina")}; });
        PrinterControl::FijarImpresoraActual(QStringLiteral("Oficina"));
    }

    // Called by Qt before each test, and also directly by the price test to open a second form.
    // Resetting the simulator drops earlier requests and faults, so each test counts from zero;
    // the credentials are given after the reset.
    void init()
    {
        simuladorfel::reiniciar();
        simuladorfel::credenciales({{QStringLiteral("usuario"), QStringLiteral("EMISOR_PRUEBA")},
                                    {QStringLiteral("llave"), QStringLiteral("prueba-llave-certificador-0001")},
                                    {QStringLiteral("alias"), QStringLiteral("EMISOR_PRUEBA_FIRMA")},
                                    {QStringLiteral("llave_firma"), QStringLiteral("prueba-llave-firma-0002")}});
        messages.clear();
        impresas.clear();
        // The window is created by name through the shell, as registered in initTestCase. An
        // unknown name or another type gives null, and the failed check then keeps the test from
        // running.
        form = qobject_cast<frmMov_Refacturaciones*>(shell::CrearVentana(QStringLiteral("frmMov_Refacturaciones"), shell::ArgumentosVentana{}));
        QVERIFY(form);
        form->show();
        procesar();
    }

    // The form is null when a test has already closed it or init failed. Processing events
    // afterwards lets the closed window be destroyed before the next one opens.
    void cleanup()
    {
        if (form) form->close();
        procesar();
    }

    // The three steps one at a time, their buttons, and the checks that keep the wizard where it is:
    // number 0, an unknown number, no reason ticked.
    void stepsButtonsAndChecks()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Refacturacion"));
        auto* series = hijo<QComboBox>(form, "cbSerie");
        // Series A comes first and is selected on opening, which is why tests that use it do not
        // call elegirSerie.
        QCOMPARE(series->itemText(0), QStringLiteral("A     - FACTURA PREIMPRESA OCCIDENTE"));
        QCOMPARE(pasoVisible(), 0);
        QCOMPARE(texto(form, "Men_0"), QStringLiteral("Ingrese Serie y Número de Factura"));
        QVERIFY(visible(form, "Siguiente") && !visible(form, "Anterior") && !visible(form, "ReFacturar"));

        numero(QStringLiteral("0"));
        QCOMPARE(messages.lastText(), QStringLiteral("Ingrese un numero Valido"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        // An unknown number is not reported on entry: the customer just stays blank. The refusal
        // comes with "Siguiente", and the number stays in its field to be corrected.
        numero(QStringLiteral("77"));
        QCOMPARE(texto(form, "Cliente"), QString());
        clic("Siguiente");
        QCOMPARE(messages.lastText(), QStringLiteral("NUMERO DE DOCUMENTO INVALIDO"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(paso(), 0);
        QCOMPARE(hijo<QLineEdit>(form, "Numero")->text(), QStringLiteral("77"));

        numero(QStringLiteral("1"));
        QCOMPARE(texto(form, "Cliente"), QStringLiteral("LA ESTRELLA (NOMBRE ANTERIOR)"));
        QCOMPARE(texto(form, "Nit"), QStringLiteral("111111-1"));
        QCOMPARE(texto(form, "Fecha"), QStringLiteral("20-nov-2026"));
        QVERIFY(texto(form, "Vendedor").startsWith(QStringLiteral("001 - ")));
        guardarPantalla(form, QStringLiteral("frmMov_Refacturaciones_paso0"));

        clic("Siguiente");
        QCOMPARE(paso(), 1);
        QCOMPARE(pasoVisible(), 1);
        QCOMPARE(texto(form, "Men_1"), QStringLiteral("Seleccione motivo de re facturacion."));
        QVERIFY(visible(form, "Anterior") && !visible(form, "Siguiente") && visible(form, "ReFacturar"));
        // Typed in small letters and shown in capitals. The notes are compared again after the
        // refusal, to prove that it does not clear what was entered.
        QTest::keyClicks(hijo<QLineEdit>(form, "Notas"), QStringLiteral("precio mal"));
        QCOMPARE(hijo<QLineEdit>(form, "Notas")->text(), QStringLiteral("PRECIO MAL"));
        clic("ReFacturar");
        QCOMPARE(messages.lastText(), QStringLiteral("DEBE SELECCIONAR AL MENOS UN MOTIVO DE RE FACTURACION"));
        QCOMPARE(paso(), 1);
        QCOMPARE(hijo<QLineEdit>(form, "Notas")->text(), QStringLiteral("PRECIO MAL"));

        // "Por Cambio en Precios" swaps "Re Facturar" for "Siguiente", and back.
        marcar("chkPrecios");
        QVERIFY(visible(form, "Siguiente") && !visible(form, "ReFacturar"));
        guardarPantalla(form, QStringLiteral("frmMov_Refacturaciones_paso1"));
        // Off and on again: the last tick has to stay, because "Siguiente" is offered at this step
        // only with the box ticked.
        marcar("chkPrecios");
        QVERIFY(!visible(form, "Siguiente") && visible(form, "ReFacturar"));
        marcar("chkPrecios");

        clic("Siguiente");
        QCOMPARE(paso(), 2);
        QCOMPARE(texto(form, "Men_2"), QStringLiteral("Opere los nuevos precios"));
        auto* g = hijo<ui::Grilla>(form, "vsData");
        // Counts the data rows without the heading. In texto(), row 0 is the heading, so texto(2,
        // 4) below is the price of the second line.
        QCOMPARE(g->filasDatos(), 3);
        QVERIFY(g->columnaOculta(1));
        QCOMPARE(g->texto(0, 5), QStringLiteral("Nuevo Precio"));
        QCOMPARE(g->texto(2, 4), QStringLiteral("20"));
        // Only "Nuevo Precio" starts an edit.
        for (int c = 0; c < 4; ++c) QVERIFY(!(g->item(0, c)->flags() & Qt::ItemIsEditable));
        QVERIFY(g->item(0, 4)->flags() & Qt::ItemIsEditable);
        guardarPantalla(form, QStringLiteral("frmMov_Refacturaciones_paso2"));

        // Goes back one step at a time, from 2 to 1 and then to 0, with nothing printed along the
        // way.
        clic("Anterior");
        QCOMPARE(paso(), 1);
        clic("Anterior");
        QCOMPARE(paso(), 0);
        QVERIFY(!visible(form, "Anterior"));
        QVERIFY(impresas.isEmpty());
    }

    // Prices typed and the wizard left: the invoice's prices never changed and nothing waits any more.
    // Typed again and confirmed: the new invoice carries them, prints in its series' format, and the
    // wizard is back at step 0 with the series kept.
    void pricesAreAppliedOnlyWhenConfirmed()
    {
        // The parameters outlive a test, so each test that re-invoices sets the value it needs.
        q(QStringLiteral("UPDATE parametros SET valor = 'OSKL' WHERE parametro = 'GFACE'"));
        // All prices joined in line order, so a change in any one line shows in a single
        // comparison.
        const QString antes = q(QStringLiteral("SELECT string_agg(precio::text, ',' ORDER BY linea) FROM facturas_det WHERE serie = 'A' AND numero = 1"));
        numero(QStringLiteral("1"));
        clic("Siguiente");
        marcar("chkPrecios");
        clic("Siguiente");
        nuevoPrecio(1, QStringLiteral("16.50"));
        nuevoPrecio(3, QStringLiteral("12"));
        QCOMPARE(hijo<ui::Grilla>(form, "vsData")->texto(1, 5), QStringLiteral("16.5"));
        // Typed prices wait in a table of their own, one row for each changed line, and not in the
        // invoice's lines.
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM refacturaciones_precios")).toInt(), 2);
        form->close();
        procesar();
        // The window no longer exists after the events are processed, so the pointer is dropped
        // before init sets a new one.
        form = nullptr;
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM refacturaciones_precios")).toInt(), 0);
        QCOMPARE(q(QStringLiteral("SELECT string_agg(precio::text, ',' ORDER BY linea) FROM facturas_det WHERE serie = 'A' AND numero = 1")), antes);

        // Opens a new form and clears the messages, so the single box expected below belongs to
        // this second pass.
        init();
        numero(QStringLiteral("1"));
        clic("Siguiente");
        marcar("chkPrecios");
        clic("Siguiente");
        nuevoPrecio(1, QStringLiteral("16.50"));
        nuevoPrecio(3, QStringLiteral("12"));
        // Set before the click because the question opens inside it.
        messages.answer(ui::Answer::Yes);
        clic("ReFacturar");
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.boxes[0].title, QStringLiteral("Proceder?"));
        // Checks the layout of the question by its number of carriage returns, not its wording.
        QCOMPARE(messages.boxes[0].text.count(QLatin1Char('\r')), 4);
        // The new invoice is A-4. The cast to float8 drops trailing zeros, so 16.50 compares as
        // 16.5 whatever scale the column has.
        QCOMPARE(q(QStringLiteral("SELECT string_agg(precio::float8::text, ',' ORDER BY linea) FROM facturas_det WHERE serie = 'A' AND numero = 4")),
                 QStringLiteral("16.5,20,12"));
        QCOMPARE(q(QStringLiteral("SELECT estado FROM facturas_enc WHERE serie = 'A' AND numero = 1")), QStringLiteral("A"));
        // OSKL prints no note of a re-invoicing; the invoice prints all the same.
        QCOMPARE(impresas, QStringList{QStringLiteral("A-4/6/5.5")});
        QCOMPARE(paso(), 0);
        QCOMPARE(hijo<QComboBox>(form, "cbSerie")->currentText().left(5).trimmed(), QStringLiteral("A"));
        // The number and the ticks are cleared for the next invoice, while the series stays
        // chosen.
        QCOMPARE(hijo<QLineEdit>(form, "Numero")->text(), QString());
        QVERIFY(!hijo<QCheckBox>(form, "chkPrecios")->isChecked());
    }

    // A certified invoice re-invoiced by date under JW01: the credit note is certified and printed, the
    // new invoice certified and then printed; the certifier saw each document once.
    void certifiedInvoiceNoteAndInvoiceAreCertified()
    {
        q(QStringLiteral("UPDATE parametros SET valor = 'JW01' WHERE parametro = 'GFACE'"));
        // The series' format decides which recorder receives the invoice; with 249 the entry has
        // no argument.
        q(QStringLiteral("UPDATE series_facturas SET formato = 249 WHERE serie = 'FEL'"));
        elegirSerie(QStringLiteral("FEL"));
        numero(QStringLiteral("22"));
        clic("Siguiente");
        marcar("chkFecha");
        messages.answer(ui::Answer::Yes);
        // Must exist before the click to catch the note's job. The invoice goes to the registered
        // recorders instead, so the capture counts the note and the list holds the invoice.
        print::JobCapture capture;
        clic("ReFacturar");
        // One box means that only the question was asked. If there are more, the failure prints
        // all their texts, which tells what went wrong.
        QVERIFY2(messages.boxes.size() == 1, qPrintable(textos().join(QLatin1Char('|'))));
        QCOMPARE(q(QStringLiteral("SELECT concat_ws('|', estadofel, cae IS NOT NULL) FROM ventasnotacredito WHERE serie_f = 'FEL' AND numero_f = 22")),
                 QStringLiteral("1|t"));
        QCOMPARE(capture.count(), 1);
        // The server chooses the new number, so it is read from the record that links both
        // invoices and then used in the checks below.
        const QString nueva = q(QStringLiteral("SELECT serie_n || '-' || numero_n FROM refacturaciones WHERE serie = 'FEL' AND numero = 22"));
        QCOMPARE(q(QStringLiteral("SELECT estadofel FROM facturas_enc WHERE serie || '-' || numero = '%1'").arg(nueva)), QStringLiteral("1"));
        QCOMPARE(q(QStringLiteral("SELECT estado FROM facturas_enc WHERE serie = 'FEL' AND numero = 22")), QStringLiteral("A"));
        QCOMPARE(impresas, QStringList{nueva + QStringLiteral("/249 FEL")});
        // Two requests are one for the note and one for the invoice; a third would mean that a
        // document was sent twice.
        QCOMPARE(simuladorfel::peticiones(QStringLiteral("certificacion")).size(), 2);
        QCOMPARE(paso(), 0);
    }

    // The certifier does not answer for the note: no note printed, the invoice still is. It does not
    // answer for the invoice: nothing printed, the invoice stays unsigned for the list of unsigned ones.
    // Each document reached the certifier once.
    void certifierTimeOuts()
    {
        q(QStringLiteral("UPDATE series_facturas SET formato = 114 WHERE serie = 'FEL'"));
        elegirSerie(QStringLiteral("FEL"));

        q(QStringLiteral("UPDATE parametros SET valor = 'JW01' WHERE parametro = 'GFACE'"));
        numero(QStringLiteral("20"));
        clic("Siguiente");
        marcar("chkCliente");
        // The fault spoils a single request. The note is sent first and meets it; the invoice
        // comes second and is certified.
        simuladorfel::fallo(QStringLiteral("certificacion"), QStringLiteral("espera"));
        messages.answer(ui::Answer::Yes);
        {
            // Kept in its own block so that the capture ends before the second half of the test.
            print::JobCapture capture;
            clic("ReFacturar");
            QCOMPARE(capture.count(), 0);
        }
        const QString nueva = q(QStringLiteral("SELECT serie_n || '-' || numero_n FROM refacturaciones WHERE serie = 'FEL' AND numero = 20"));
        // The note is reached through the re-invoicing's idncr, and its 0 means that it was saved
        // but not certified.
        QCOMPARE(q(QStringLiteral("SELECT n.estadofel FROM ventasnotacredito n JOIN refacturaciones r USING (idncr) "
                                  "WHERE r.serie = 'FEL' AND r.numero = 20")),
                 QStringLiteral("0"));
        QCOMPARE(impresas, QStringList{nueva + QStringLiteral("/114/11")});
        QCOMPARE(simuladorfel::peticiones(QStringLiteral("certificacion")).size(), 2);
        QCOMPARE(paso(), 0);

        // The second half goes on with the same form, so it repeats by hand what init does for the
        // simulator. Without the reset, the count at the end would include the two earlier
        // requests.
        simuladorfel::reiniciar();
        simuladorfel::credenciales({{QStringLiteral("usuario"), QStringLiteral("EMISOR_PRUEBA")},
                                    {QStringLiteral("llave"), QStringLiteral("prueba-llave-certificador-0001")},
                                    {QStringLiteral("alias"), QStringLiteral("EMISOR_PRUEBA_FIRMA")},
                                    {QStringLiteral("llave_firma"), QStringLiteral("prueba-llave-firma-0002")}});
        impresas.clear();
        // With this value no note is sent, so the invoice's request is the first one and meets the
        // fault.
        q(QStringLiteral("UPDATE parametros SET valor = 'OSKL' WHERE parametro = 'GFACE'"));
        numero(QStringLiteral("21"));
        clic("Siguiente");
        marcar("chkFecha");
        simuladorfel::fallo(QStringLiteral("certificacion"), QStringLiteral("espera"));
        messages.answer(ui::Answer::Yes);
        clic("ReFacturar");
        QVERIFY(impresas.isEmpty());
        const QString otra = q(QStringLiteral("SELECT serie_n || '-' || numero_n FROM refacturaciones WHERE serie = 'FEL' AND numero = 21"));
        // The failure does not undo the re-invoicing: the new invoice exists with state V, and its
        // estadofel of 0 marks it as unsigned.
        QCOMPARE(q(QStringLiteral("SELECT concat_ws('|', estado, estadofel) FROM facturas_enc WHERE serie || '-' || numero = '%1'").arg(otra)),
                 QStringLiteral("V|0"));
        // One request shows that the silent certifier was not asked again.
        QCOMPARE(simuladorfel::peticiones(QStringLiteral("certificacion")).size(), 1);
        QCOMPARE(paso(), 0);
    }
};

// Creates a full graphical application, which the form and its controls need.
QTEST_MAIN(tst_frmMov_Refacturaciones)
#include "tst_frmMov_Refacturaciones.moc"
