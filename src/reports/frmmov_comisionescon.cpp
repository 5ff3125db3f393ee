#include "reports/frmmov_comisionescon.h"

#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "print/format.h"
#include "reports/comisiones.h"
#include "shell/conexion.h"
#include "shell/menuprincipal.h"
#include "shell/servidor.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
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

void ponerNumero(ui::Grilla* g, int fila, int col, const db::Field& f, const QString& formato)
{
    g->setValor(fila, col, f.toVariant(), f.isNull() ? QString() : print::format(f.toDecimal(), formato));
}

}  // namespace

frmMov_ComisionesCon::frmMov_ComisionesCon(const shell::ArgumentosVentana& argumentos) : abrirMenu_(!argumentos.origen)
{
    setObjectName(QStringLiteral("frmMov_ComisionesCon"));
    setWindowTitle(QStringLiteral("Comisiones Vendedores"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* barra = ui::control<QToolBar>(this, "Toolbar1");
    barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra->setIconSize(QSize(24, 24));
    const struct {
        const char* clave;
        const char* texto;
        const char* ayuda;
        QStyle::StandardPixmap icono;
    } kBotones[] = {
        {"CM", "Cierre de Metas", "Genera Tabla de % de Comision", QStyle::SP_FileDialogDetailedView},
        {"XLS", "Exportar a Excel", "", QStyle::SP_DialogSaveButton},
        {"CO", "Cortes", "Cortes de Comisiones", QStyle::SP_FileDialogListView},
        {"ME", "Metas", "Cargar Metas", QStyle::SP_DialogOpenButton},
        {"S", "Salida", "", QStyle::SP_ArrowBack},
    };
    for (const auto& b : kBotones) {
        const QString clave = QLatin1String(b.clave);
        if (clave == u"S") barra->addSeparator();
        QAction* a = barra->addAction(style()->standardIcon(b.icono), QLatin1String(b.texto));
        a->setObjectName(clave);
        a->setToolTip(QLatin1String(b.ayuda));
        connect(a, &QAction::triggered, this, [this, clave] {
            if (clave == u"XLS") ExportarExcel();
            else if (clave == u"S") close();
            else Abrir(clave);
        });
    }

    SSTab1_ = ui::control<QTabWidget>(this, "SSTab1");
    auto* margenes = new QWidget(SSTab1_);
    Ano_ = ui::control<QLineEdit>(margenes, "Ano");
    Ano_->setMaxLength(4);
    Ano_->setAlignment(Qt::AlignRight);
    Ano_->setMaximumWidth(70);
    ui::FiltrarSoloDigitos(Ano_);
    ui::SeleccionarAlEntrar(Ano_);
    // Installed after the digits filter, which swallows Enter, so it sees the key first.
    Ano_->installEventFilter(this);
    vsData_ = ui::control<ui::Grilla>(margenes, "vsData");
    vsData_->setEncabezados({QStringLiteral("Mes"), QStringLiteral("Año"), QStringLiteral("Tasa"), QStringLiteral("Usuario"),
                             QStringLiteral("Fecha")});
    vsData_->setAlineacion(3, Qt::AlignRight | Qt::AlignVCenter);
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
    for (int c = 3; c <= 10; ++c) vsVendedores_->setAlineacion(c, Qt::AlignRight | Qt::AlignVCenter);
    auto* lc = new QVBoxLayout(cortes);
    lc->addWidget(vsVendedores_);
    SSTab1_->addTab(cortes, QStringLiteral("Cortes de Comisiones"));

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(barra);
    todo->addWidget(SSTab1_, 1);
    resize(1000, 480);

    Ano_->setText(QString::number(Funciones::FechaServidor().date().year()));
    GetDataComisiones();
    SSTab1_->setCurrentIndex(0);
}

bool frmMov_ComisionesCon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Ano_ && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            GetDataComisiones();
            return true;
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}

void frmMov_ComisionesCon::GetDataComisiones()
{
    vsData_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(C::mesesConTasa(Ano_->text().toInt()), rs)) return;
    for (; !rs.eof(); rs.next()) {
        const int f = vsData_->agregarFila({rs.text(QStringLiteral("Mes")), rs.text(QString::fromUtf8("Año"))});
        ponerNumero(vsData_, f, 3, rs.field(QStringLiteral("Tasa")), QStringLiteral("##,##0.00000"));
        vsData_->setTexto(f, 4, rs.text(QStringLiteral("IdUsuario")));
        vsData_->setTexto(f, 5, print::format(rs.field(QStringLiteral("Fecha")).toVariant(), QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM")));
    }
    vsData_->ajustarColumnas();
    if (vsData_->filasDatos() > 0) vsData_->seleccionar(1);
}

void frmMov_ComisionesCon::GetVendedores()
{
    if (!vsData_->hayFilaActual()) return;
    const int mes = vsData_->filaActual();
    vsVendedores_->vaciar();
    db::RecordSet rs;
    if (Funciones::Consultar(C::vendedoresDelMes(vsData_->texto(mes, 1), vsData_->texto(mes, 2)), rs)) {
        static const char* const kMontos[] = {"VentaNeta", "NotasCredito", "Meta", "VentaFinal", "Cobro"};
        for (; !rs.eof(); rs.next()) {
            const int f = vsVendedores_->agregarFila({rs.text(QStringLiteral("IdVendedor")), rs.text(QStringLiteral("Vendedor"))});
            int col = 3;
            for (const char* campo : kMontos) ponerNumero(vsVendedores_, f, col++, rs.field(QLatin1String(campo)), kMonto);
            // "Porcentaje de Meta": the share of the goal sold, or of the goal collected when nothing was sold.
            const db::Field pMeta = rs.field(QStringLiteral("PMeta"));
            ponerNumero(vsVendedores_, f, 8, pMeta.toDecimal().esCero() ? rs.field(QStringLiteral("PMeta2")) : pMeta, kPorcentaje);
            ponerNumero(vsVendedores_, f, 9, rs.field(QStringLiteral("Margen")), kPorcentaje);
            ponerNumero(vsVendedores_, f, 10, rs.field(QStringLiteral("Comision")), kMonto);
        }
        vsVendedores_->ajustarColumnas();
    }
    SSTab1_->setCurrentIndex(1);
}

void frmMov_ComisionesCon::ExportarExcel()
{
    platform::Xlsx libro;
    vsVendedores_->aLibro(libro, false);
    libro.bold(0, 0, vsVendedores_->columnas() - 2);
    libro.autoFit(0, vsVendedores_->columnas() - 2);
    // A new workbook of its own for the spreadsheet program to show; nothing is kept for the user.
    const QString carpeta =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/moravel-ventas/libros");
    QDir().mkpath(carpeta);
    const QString archivo = QDir(carpeta).filePath(
        QStringLiteral("Comisiones-%1.xlsx").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
    if (!libro.save(archivo)) {
        Funciones::MostrarError(libro.error());
        return;
    }
    ultimoLibro_ = archivo;
    if (!platform::AbrirArchivo(archivo)) Funciones::MostrarError(QStringLiteral("No se pudo abrir el libro ") + archivo);
}

void frmMov_ComisionesCon::Abrir(const QString& clave)
{
    const char* ventana = clave == u"CM" ? "frmMov_ComisionesMetas" : clave == u"CO" ? "frmMov_CortesComixCon" : "frmMov_ComisionesCargaMetas";
    if (QWidget* w = shell::CrearVentana(QLatin1String(ventana), shell::ArgumentosVentana{this})) abrirHija(w);
}

void frmMov_ComisionesCon::closeEvent(QCloseEvent* event)
{
    ui::Ventana::closeEvent(event);
    if (abrirMenu_) QTimer::singleShot(0, [] { shell::MostrarMenuPrincipal(); });
}
