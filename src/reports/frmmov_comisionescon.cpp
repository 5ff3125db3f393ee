/*
 * Shows the months of a year that have a commission rate and, for the month chosen, the figures of
 * its sellers. The constructor puts the server's year in the box and loads the first grid;
 * choosing a row there fills the second grid and brings its tab forward. The export takes what the
 * second grid holds at that moment, so it depends on a month having been chosen before. The
 * toolbar also opens the windows for rates, cuts and goals.
 */
#include "reports/frmmov_comisionescon.h"

#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "print/format.h"
#include "reports/comisiones.h"
#include "reports/frmmov_comisionescargametas.h"
#include "reports/frmmov_comisionesmetas.h"
#include "reports/frmmov_cortescomixcon.h"
#include "shell/llamadas.h"
#include "shell/menuprincipal.h"
#include "shell/servidor.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"
#include "ui/teclas.h"
#include "ui/ventanalista.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace C = reports::comisiones;

namespace {

const QString kMonto = QStringLiteral("#,###.##");
// A zero share reads "0%" rather than a bare "%".
const QString kPorcentaje = QStringLiteral("#.##%;-#.##%;0%");

// The cell keeps the raw value apart from the text shown, so a workbook can get the number and not
// its formatted form. A Null amount is given an empty text.
void ponerNumero(ui::Grilla* g, int fila, int col, const C::Cifra& c, const QString& formato)
{
    g->setValor(fila, col, c.valor, c.monto ? print::format(*c.monto, formato) : QString());
}

}  // namespace

// Without an opener there is no window to go back to, so closing this one brings up the main menu.
frmMov_ComisionesCon::frmMov_ComisionesCon(const shell::ArgumentosVentana& argumentos) : abrirMenu_(!argumentos.origen)
{
    setObjectName(QStringLiteral("frmMov_ComisionesCon"));
    setWindowTitle(QStringLiteral("Comisiones Vendedores"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* barra = ui::barraAcciones(
        this, "Toolbar1",
        {{QStringLiteral("CM"), QStringLiteral("Cierre de Metas"), QStringLiteral("Genera Tabla de % de Comision"),
          QStyle::SP_FileDialogDetailedView, [this] { Abrir(QStringLiteral("CM")); }},
         {QStringLiteral("XLS"), QStringLiteral("Exportar a Excel"), QString(), QStyle::SP_DialogSaveButton, [this] { ExportarExcel(); }},
         {QStringLiteral("CO"), QStringLiteral("Cortes"), QStringLiteral("Cortes de Comisiones"), QStyle::SP_FileDialogListView,
          [this] { Abrir(QStringLiteral("CO")); }},
         {QStringLiteral("ME"), QStringLiteral("Metas"), QStringLiteral("Cargar Metas"), QStyle::SP_DialogOpenButton,
          [this] { Abrir(QStringLiteral("ME")); }},
         {QStringLiteral("S"), QStringLiteral("Salida"), QString(), QStyle::SP_ArrowBack, [this] { close(); }, true}},
        ui::EstiloBarra::IconoSobreTexto);

    SSTab1_ = ui::control<QTabWidget>(this, "SSTab1");
    auto* margenes = new QWidget(SSTab1_);
    Ano_ = ui::control<QLineEdit>(margenes, "Ano");
    Ano_->setMaxLength(4);
    Ano_->setAlignment(Qt::AlignRight);
    Ano_->setMaximumWidth(70);
    ui::FiltrarSoloDigitos(Ano_);
    ui::SeleccionarAlEntrar(Ano_);
    // Enter shows the year typed; installed after the digits filter, which swallows Enter, so it sees
    // the key first. Esc and Down are the box's own.
    ui::teclasBusqueda(Ano_, {.buscar = [this] { GetDataComisiones(); }, .escape = [] {}});
    vsData_ = ui::control<ui::Grilla>(margenes, "vsData");
    vsData_->setEncabezados({QStringLiteral("Mes"), QStringLiteral("Año"), QStringLiteral("Tasa"), QStringLiteral("Usuario"),
                             QStringLiteral("Fecha")});
    // Grid columns count from 1, so 3 is "Tasa"; GetDataComisiones fills the cells by the same
    // numbers.
    vsData_->setAlineacion(3, Qt::AlignRight | Qt::AlignVCenter);
    // The row passed by the signal is ignored; GetVendedores asks the grid for its current row.
    connect(vsData_, &ui::Grilla::filaElegida, this, [this](int) { GetVendedores(); });
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QString::fromUtf8("Año:"), margenes));
    fila->addWidget(Ano_);
    fila->addWidget(new QLabel(QString::fromUtf8("Para visualizar otro año ingrese el año en la casilla y presione Enter"), margenes), 1);
    auto* lm = new QVBoxLayout(margenes);
    lm->addLayout(fila);
    lm->addWidget(vsData_, 1);
    SSTab1_->addTab(margenes, QStringLiteral("Tablas de Margenes"));

    auto* cortes = new QWidget(SSTab1_);
    vsVendedores_ = ui::control<ui::Grilla>(cortes, "vsVendedores");
    vsVendedores_->setEncabezados({QStringLiteral("IdVendedor"), QStringLiteral("Vendedor"), QStringLiteral("Venta Neta"),
                                   QStringLiteral("Notas de Credito"), QStringLiteral("Meta"), QStringLiteral("Venta Final"),
                                   QStringLiteral("Cobro"), QStringLiteral("Porcentaje de Meta"), QStringLiteral("Margen"),
                                   QStringLiteral("Comision")});
    // Columns 3 to 10 are the eight figures that follow the seller's code and name.
    for (int c = 3; c <= 10; ++c) vsVendedores_->setAlineacion(c, Qt::AlignRight | Qt::AlignVCenter);
    auto* lc = new QVBoxLayout(cortes);
    lc->addWidget(vsVendedores_);
    SSTab1_->addTab(cortes, QStringLiteral("Cortes de Comisiones"));

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(barra);
    todo->addWidget(SSTab1_, 1);
    resize(1000, 480);

    // The year comes from the server's clock, not this machine's, and must be in the box before
    // GetDataComisiones, which reads it from there.
    Ano_->setText(QString::number(Funciones::FechaServidor().date().year()));
    GetDataComisiones();
    SSTab1_->setCurrentIndex(0);
}

void frmMov_ComisionesCon::GetDataComisiones()
{
    // Emptied before the read, so a failure leaves no months of another year under the year now
    // typed.
    vsData_->vaciar();
    // An empty box converts to year 0 and is sent like any other.
    const auto meses = C::LeerMesesConTasa(shell::Llamadas::Reales(), Ano_->text().toInt());
    if (!meses) return;
    for (const C::MesTasa& m : *meses) {
        // These two texts are more than display: GetVendedores sends them back as the month and
        // year to look up.
        const int f = vsData_->agregarFila({m.mes, m.anio});
        ponerNumero(vsData_, f, 3, m.tasa, QStringLiteral("##,##0.00000"));
        vsData_->setTexto(f, 4, m.usuario);
        vsData_->setTexto(f, 5, print::format(m.fecha, QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM")));
    }
    vsData_->ajustarColumnas();
    // Row 1 is the first data row; with no months there is nothing to select.
    if (vsData_->filasDatos() > 0) vsData_->seleccionar(1);
}

void frmMov_ComisionesCon::GetVendedores()
{
    if (!vsData_->hayFilaActual()) return;
    // This is the grid row, not a month number; its columns 1 and 2 hold the month and year.
    const int mes = vsData_->filaActual();
    vsVendedores_->vaciar();
    if (const auto vendedores = C::LeerVendedoresDelMes(shell::Llamadas::Reales(), vsData_->texto(mes, 1), vsData_->texto(mes, 2))) {
        for (const C::VendedorMes& v : *vendedores) {
            const int f = vsVendedores_->agregarFila({v.idVendedor, v.vendedor});
            int col = 3;
            // The order of this list must match the headings: ventaNeta lands in column 3 and
            // cobro in 7. The two shares and the commission follow at fixed columns because their
            // formats differ.
            for (const C::Cifra* c : {&v.ventaNeta, &v.notasCredito, &v.meta, &v.ventaFinal, &v.cobro}) ponerNumero(vsVendedores_, f, col++, *c, kMonto);
            ponerNumero(vsVendedores_, f, 8, v.porcentajeMeta, kPorcentaje);
            ponerNumero(vsVendedores_, f, 9, v.margen, kPorcentaje);
            ponerNumero(vsVendedores_, f, 10, v.comision, kMonto);
        }
        vsVendedores_->ajustarColumnas();
    }
    // The tab changes even after a failed read, and then shows an empty grid.
    SSTab1_->setCurrentIndex(1);
}

void frmMov_ComisionesCon::ExportarExcel()
{
    platform::Xlsx libro;
    // Takes the sellers' grid whichever tab is in front.
    vsVendedores_->aLibro(libro, false);
    libro.bold(0, 0, vsVendedores_->columnas() - 2);
    libro.autoFit(0, vsVendedores_->columnas() - 2);
    // A new workbook of its own for the spreadsheet program to show; nothing is kept for the user.
    const QString carpeta =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/moravel-ventas/libros");
    QDir().mkpath(carpeta);
    // Milliseconds in the name let two exports within the same second keep separate files, so a
    // workbook still open in the spreadsheet program is not written over.
    const QString archivo = QDir(carpeta).filePath(
        QStringLiteral("Comisiones-%1.xlsx").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
    if (!libro.save(archivo)) {
        Funciones::MostrarError(libro.error());
        return;
    }
    // Noted once the save has worked and before the opening is tried, so it names a real file even
    // when no program could show it.
    ultimoLibro_ = archivo;
    if (!platform::AbrirArchivo(archivo)) Funciones::MostrarError(QStringLiteral("No se pudo abrir el libro ") + archivo);
}

// Takes the key of the toolbar button pressed. Anything other than "CM" or "CO" opens the goals
// load, so a new key needs its own branch before the last one.
void frmMov_ComisionesCon::Abrir(const QString& clave)
{
    if (clave == u"CM") {
        // A rate recorded there shows in the month grid at once.
        connect(frmMov_ComisionesMetas::Abrir(this), &frmMov_ComisionesMetas::grabado, this, &frmMov_ComisionesCon::GetDataComisiones);
    } else if (clave == u"CO") {
        frmMov_CortesComixCon::Abrir(this);
    } else {
        frmMov_ComisionesCargaMetas::Abrir(this);
    }
}

void frmMov_ComisionesCon::closeEvent(QCloseEvent* event)
{
    ui::Ventana::closeEvent(event);
    // Queued to run once this close event is over. The window deletes itself on closing and may be
    // gone by then, so the lambda captures nothing of it.
    if (abrirMenu_) QTimer::singleShot(0, [] { shell::MostrarMenuPrincipal(); });
}
