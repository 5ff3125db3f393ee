#include "customers/frmcat_vendedores.h"

#include "base/globales.h"
#include "customers/comun.h"
#include "db/respuesta.h"
#include "customers/frmcat_vendedores_logica.h"
#include "customers/frmcat_vendedoresmetas.h"
#include "print/format.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "ui/combos.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace frmCat_VendedoresLogica;

namespace {

bool esTecla(QEvent* e, int tecla)
{
    return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == tecla;
}

QToolButton* botonImagen(QWidget* padre, const char* nombre, QStyle::StandardPixmap icono, const QString& ayuda)
{
    auto* b = ui::control<QToolButton>(padre, nombre);
    b->setIcon(padre->style()->standardIcon(icono));
    b->setToolTip(ayuda);
    b->setAutoRaise(true);
    return b;
}

void errorServidor(const QString& texto)
{
    Funciones::Mensaje(texto, QStringLiteral("ERROR"), ui::Icon::Information);
}

}  // namespace

frmCat_VendedoresCon::frmCat_VendedoresCon(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_VendedoresCon"));
    setWindowTitle(QStringLiteral("Vendedores"));
    setAttribute(Qt::WA_DeleteOnClose);
    // No close box: the window closes through "Salir".
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint);
    setTag(a.tag);
    QToolBar* barra = customers::crearBarra(
        this, {{"N", QStringLiteral("Nuevo"), QStringLiteral("Agregar Vendedor"), [this] { Nuevo(); }},
               {"M", QStringLiteral("Modificar"), QStringLiteral("Modificar Vendedor"), [this] { Modificar(); }},
               {"E", QStringLiteral("Eliminar"), QStringLiteral("Eliminar Vendedor"), [this] { Eliminar(); }},
               {"S", QStringLiteral("Salir"), QStringLiteral("Menu Principal"), [this] { close(); }}});
    tConsulta_ = ui::control<QLineEdit>(this, "tConsulta");
    tConsulta_->setMaxLength(100);
    ui::FiltrarMayusculas(tConsulta_);
    ui::SeleccionarAlEntrar(tConsulta_);
    tConsulta_->installEventFilter(this);
    vsData_ = customers::crearGrilla(this, {QStringLiteral("Codigo"), QStringLiteral("Vendedor"), QStringLiteral("Estado")});
    vsData_->installEventFilter(this);
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this] { Modificar(); });

    auto* fila = new QHBoxLayout;
    fila->setContentsMargins(8, 6, 8, 6);
    fila->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
    fila->addWidget(tConsulta_, 1);
    auto* layout = customers::pilaLista(this, barra);
    layout->addLayout(fila);
    layout->addWidget(vsData_, 1);
    resize(620, 440);
}

bool frmCat_VendedoresCon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tConsulta_) {
        if (esTecla(event, Qt::Key_Return) || esTecla(event, Qt::Key_Enter)) {
            getVendedoresData();
            return true;
        }
        if (esTecla(event, Qt::Key_Down) && vsData_->rowCount() > 0) {
            vsData_->setFocus();
            if (vsData_->currentRow() < 0) vsData_->setCurrentCell(0, 0);
            return true;
        }
    } else if (watched == vsData_) {
        if (esTecla(event, Qt::Key_Return) || esTecla(event, Qt::Key_Enter)) {
            Modificar();
            return true;
        }
        if (esTecla(event, Qt::Key_Escape)) {
            tConsulta_->setFocus();
            return true;
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}

void frmCat_VendedoresCon::getVendedoresData()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(Buscar(tConsulta_->text()), rs)) return;
    customers::llenarGrilla(vsData_, rs, {QStringLiteral("IdVendedor"), QStringLiteral("Nombre"), QStringLiteral("Estado")});
}

void frmCat_VendedoresCon::abrirDatos(bool nuevo, const QString& codigo)
{
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_VendedoresData"), shell::ArgumentosVentana{this, nuevo, codigo, {}});
    if (!w) return;
    if (auto* d = qobject_cast<frmCat_VendedoresData*>(w))
        connect(d, &frmCat_VendedoresData::grabado, this, &frmCat_VendedoresCon::getVendedoresData);
    abrirHija(w);
}

void frmCat_VendedoresCon::Nuevo()
{
    abrirDatos(true, QString());
}

void frmCat_VendedoresCon::Modificar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    abrirDatos(false, customers::celda(vsData_, fila, 0));
}

void frmCat_VendedoresCon::Eliminar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(frmCat_VendedoresLogica::Eliminar(customers::celda(vsData_, fila, 0)), rs)) return;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (r.presente && r.codigo == 0) {
        getVendedoresData();
        return;
    }
    // A seller still named by customers, orders or invoices stays; the grid is left as it was.
    errorServidor(r.descripcion);
}

frmCat_VendedoresData::frmCat_VendedoresData(const shell::ArgumentosVentana& a) : nuevo_(a.nuevo)
{
    setObjectName(QStringLiteral("frmCat_VendedoresData"));
    setWindowTitle(QStringLiteral("Vendedores"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);

    tabs_ = ui::control<QTabWidget>(this, "SSTab1");
    auto* generales = ui::control<QWidget>(tabs_, "tabGenerales");
    tabMetas_ = ui::control<QWidget>(tabs_, "tabMetas");

    IDVENDEDOR_ = ui::control<QLineEdit>(generales, "IDVENDEDOR");
    IDVENDEDOR_->setMaxLength(5);
    IDVENDEDOR_->setMaximumWidth(90);
    IDVENDEDOR_->setText(a.tag);
    NOMBRE_ = ui::control<QLineEdit>(generales, "NOMBRE");
    EMAIL_ = ui::control<QLineEdit>(generales, "EMAIL");
    TELEFONOS_ = ui::control<QLineEdit>(generales, "TELEFONOS");
    MOVIL_ = ui::control<QLineEdit>(generales, "MOVIL");
    TELCASA_ = ui::control<QLineEdit>(generales, "TELCASA");
    for (QLineEdit* c : {NOMBRE_, EMAIL_, TELEFONOS_, MOVIL_, TELCASA_}) c->setMaxLength(100);
    for (QLineEdit* c : {IDVENDEDOR_, NOMBRE_, TELEFONOS_, MOVIL_, TELCASA_}) ui::FiltrarMayusculas(c);
    ui::FiltrarMinusculas(EMAIL_);
    chkActivo_ = ui::control<QCheckBox>(generales, "chkActivo", QStringLiteral("Vendedor ACTIVO"));
    chkActivo_->setChecked(true);
    IdSegmento_ = ui::control<QComboBox>(generales, "IdSegmento");
    IdCanal_ = ui::control<QComboBox>(generales, "IdCanal");
    customers::TagAlElegir(IdSegmento_);
    customers::TagAlElegir(IdCanal_);

    auto* telefonos = ui::control<QGroupBox>(generales, "fraTelefonos");
    telefonos->setTitle(QStringLiteral("TELEFONOS"));
    auto* gt = new QGridLayout(telefonos);
    gt->addWidget(new QLabel(QStringLiteral("OFICINA:"), telefonos), 0, 0);
    gt->addWidget(TELEFONOS_, 0, 1);
    gt->addWidget(new QLabel(QStringLiteral("MOVIL:"), telefonos), 1, 0);
    gt->addWidget(MOVIL_, 1, 1);
    gt->addWidget(new QLabel(QStringLiteral("CASA:"), telefonos), 2, 0);
    gt->addWidget(TELCASA_, 2, 1);

    auto* comisiones = ui::control<QGroupBox>(generales, "fraComisiones");
    comisiones->setTitle(QStringLiteral("COMISIONES (%)"));
    lvComisiones_ = ui::nuevaLista(comisiones, QStringLiteral("lvComisiones"));
    lvComisiones_->setHeaderLabels({QStringLiteral("IdTabla"), QStringLiteral("Inicial"), QStringLiteral("Final"),
                                    QStringLiteral("Comision (%)"), QStringLiteral("Cliente"), QStringLiteral("Usuario"),
                                    QStringLiteral("Fecha")});
    lvComisiones_->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    auto* cmdNuevo = botonImagen(comisiones, "cmdNuevo", QStyle::SP_FileIcon, QStringLiteral("Agregar rango de comision"));
    auto* cmdEditar = botonImagen(comisiones, "cmdEditar", QStyle::SP_FileDialogDetailedView, QStringLiteral("Editar rango de comision"));
    auto* cmdEliminar = botonImagen(comisiones, "cmdEliminar", QStyle::SP_TrashIcon, QStringLiteral("Eliminar rango de comision"));
    connect(cmdNuevo, &QToolButton::clicked, this, &frmCat_VendedoresData::NuevaComision);
    connect(cmdEditar, &QToolButton::clicked, this, &frmCat_VendedoresData::EditarComision);
    connect(cmdEliminar, &QToolButton::clicked, this, &frmCat_VendedoresData::EliminarComision);
    auto* gc = new QHBoxLayout(comisiones);
    gc->addWidget(lvComisiones_, 1);
    auto* bc = new QVBoxLayout;
    bc->addWidget(cmdNuevo);
    bc->addWidget(cmdEditar);
    bc->addWidget(cmdEliminar);
    bc->addStretch();
    gc->addLayout(bc);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("CODIGO:"), generales), 0, 0);
    g->addWidget(IDVENDEDOR_, 0, 1, Qt::AlignLeft);
    g->addWidget(chkActivo_, 0, 2, Qt::AlignRight);
    g->addWidget(new QLabel(QStringLiteral("NOMBRE:"), generales), 1, 0);
    g->addWidget(NOMBRE_, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("e-mail:"), generales), 2, 0);
    g->addWidget(EMAIL_, 2, 1, 1, 2);
    g->addWidget(telefonos, 3, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Segmento:"), generales), 4, 0);
    g->addWidget(IdSegmento_, 4, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Canal:"), generales), 5, 0);
    g->addWidget(IdCanal_, 5, 1, 1, 2);
    g->setColumnStretch(1, 1);
    auto* lg = new QVBoxLayout(generales);
    lg->addLayout(g);
    lg->addWidget(comisiones, 1);

    IdAno_ = ui::control<QComboBox>(tabMetas_, "IdAno");
    IdAno_->setMinimumWidth(100);
    vsData_ = customers::crearGrilla(tabMetas_, {QStringLiteral("ID"), QStringLiteral("Mes"), QStringLiteral("Meta"),
                                                 QStringLiteral("Tabla"), QStringLiteral("Modificado Por"), QStringLiteral("Fecha")});
    auto* cNMeta = botonImagen(tabMetas_, "cNMeta", QStyle::SP_FileIcon, QStringLiteral("Agregar Meta"));
    auto* cEMeta = botonImagen(tabMetas_, "cEMeta", QStyle::SP_TrashIcon, QStringLiteral("Eliminar Meta Seleccionada"));
    connect(cNMeta, &QToolButton::clicked, this, &frmCat_VendedoresData::NuevaMeta);
    connect(cEMeta, &QToolButton::clicked, this, &frmCat_VendedoresData::EliminarMeta);
    connect(IdAno_, &QComboBox::activated, this, [this](int) { CargarMetas(); });
    auto* fm = new QHBoxLayout;
    fm->addWidget(new QLabel(QStringLiteral("Año:"), tabMetas_));
    fm->addWidget(IdAno_);
    fm->addStretch();
    fm->addWidget(cNMeta);
    fm->addWidget(cEMeta);
    auto* lm = new QVBoxLayout(tabMetas_);
    lm->addLayout(fm);
    lm->addWidget(vsData_, 1);

    tabs_->addTab(generales, QStringLiteral("Generales"));
    tabs_->addTab(tabMetas_, QStringLiteral("Metas"));
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) {
        if (tabs_->widget(i) == tabMetas_) LlenarAnios();
    });

    auto* cmdGrabar = ui::control<QPushButton>(this, "cmdGrabar", QStringLiteral("Grabar"));
    auto* cmdSalir = ui::control<QPushButton>(this, "cmdSalir", QStringLiteral("Salir"));
    cmdGrabar->setAutoDefault(false);
    cmdSalir->setAutoDefault(false);
    connect(cmdGrabar, &QPushButton::clicked, this, &frmCat_VendedoresData::Grabar);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdGrabar);
    botones->addWidget(cmdSalir);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(botones);

    // A new seller has no goals yet.
    tabs_->setTabVisible(1, !nuevo_);
    tabs_->setCurrentIndex(0);
    vsData_->setRowCount(0);
    Funciones::LlenarCombo(IdSegmento_, QStringLiteral("SegmentoVenta"), QStringLiteral("IdSegmentoVenta"),
                           db::Statement::opcion(QStringLiteral("xopGetSegmentoVenta"), QStringLiteral("03")));
    Funciones::LlenarCombo(IdCanal_, QStringLiteral("CanalVenta"), QStringLiteral("IdCanalVenta"),
                           db::Statement::opcion(QStringLiteral("xopGetCanalVenta"), QStringLiteral("03")));
    resize(700, 560);
    ui::EnterAvanza(this);
}

QString frmCat_VendedoresData::codigo() const
{
    return IDVENDEDOR_->text();
}

void frmCat_VendedoresData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (cargada_ || event->spontaneous()) return;
    cargada_ = true;
    if (!nuevo_) cargar();
    (nuevo_ ? IDVENDEDOR_ : NOMBRE_)->setFocus();
}

void frmCat_VendedoresData::cargar()
{
    IDVENDEDOR_->setEnabled(false);
    db::RecordSet rs;
    if (!Funciones::Consultar(Leer(IDVENDEDOR_->text()), rs) || rs.eof()) return;
    NOMBRE_->setText(rs.text(QStringLiteral("Nombre")));
    TELEFONOS_->setText(rs.text(QStringLiteral("Telefonos")));
    EMAIL_->setText(rs.text(QStringLiteral("eMail")));
    MOVIL_->setText(rs.text(QStringLiteral("MOVIL")));
    TELCASA_->setText(rs.text(QStringLiteral("TELCASA")));
    chkActivo_->setChecked(EstaActivo(rs.text(QStringLiteral("Estado"))));
    const auto codigoDe = [&rs](const char* campo) {
        const QString c = rs.text(QLatin1String(campo));
        return c == QLatin1String("0") ? QString() : c;
    };
    customers::MostrarEnCombo(IdSegmento_, codigoDe("IdSegmentoVTA"), rs.text(QStringLiteral("SegmentoVenta")));
    customers::MostrarEnCombo(IdCanal_, codigoDe("IdCanalVTA"), rs.text(QStringLiteral("CanalVenta")));
    GetComisiones();
}

void frmCat_VendedoresData::Grabar()
{
    Vendedor v;
    v.idVendedor = IDVENDEDOR_->text();
    v.nombre = NOMBRE_->text();
    v.email = EMAIL_->text();
    v.telefonos = TELEFONOS_->text();
    v.movil = MOVIL_->text();
    v.telCasa = TELCASA_->text();
    v.activo = chkActivo_->isChecked();
    v.idSegmento = ui::tag(IdSegmento_);
    v.idCanal = ui::tag(IdCanal_);
    if (const auto aviso = Revisar(v)) {
        errorServidor(*aviso);
        return;
    }
    db::RecordSet rs;
    if (!Funciones::Consultar(frmCat_VendedoresLogica::Grabar(nuevo_, v), rs)) return;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (!r.presente || r.codigo != 0) {
        errorServidor(r.descripcion.isEmpty() ? r.rechazo() : r.descripcion);
        return;
    }
    emit grabado();
    close();
}

void frmCat_VendedoresData::GetComisiones()
{
    lvComisiones_->clear();
    db::RecordSet rs;
    if (!Funciones::Consultar(Comisiones(codigo()), rs)) return;
    const QString dia = QStringLiteral("dd-MMM-yyyy");
    QList<QTreeWidgetItem*> filas;
    for (; !rs.eof(); rs.next()) {
        auto* it = new QTreeWidgetItem(QStringList{
            rs.text(QStringLiteral("IdTabla")), print::format(rs.field(QStringLiteral("Desde")).toDate(), dia),
            print::format(rs.field(QStringLiteral("Hasta")).toDate(), dia),
            TextoComision(rs.field(QStringLiteral("Comision")).toDecimal()), rs.text(QStringLiteral("Cliente")),
            rs.text(QStringLiteral("IdUsuario")), customers::FechaHora(rs.field(QStringLiteral("Fecha")))});
        it->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        filas << it;
    }
    lvComisiones_->addTopLevelItems(filas);
    for (int c = 0; c < lvComisiones_->columnCount(); ++c) lvComisiones_->resizeColumnToContents(c);
}

void frmCat_VendedoresData::LlenarAnios()
{
    const QString anterior = IdAno_->currentText();
    Funciones::LlenarCombo(IdAno_, QStringLiteral("Año"), QStringLiteral("Año"), Anios(codigo()));
    if (anterior.isEmpty() || !Funciones::SeleccionarCodigoCombo(IdAno_, anterior)) {
        vsData_->setRowCount(0);
        return;
    }
    CargarMetas();
}

void frmCat_VendedoresData::CargarMetas()
{
    if (IdAno_->count() == 0) {
        LlenarAnios();
        return;
    }
    vsData_->setRowCount(0);
    if (IdAno_->currentIndex() < 0) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(Metas(IdAno_->currentText(), codigo()), rs)) return;
    for (int i = 0; !rs.eof(); rs.next(), ++i) {
        vsData_->insertRow(i);
        const QStringList textos{rs.text(QStringLiteral("IdMeta")), rs.text(QStringLiteral("Mes")),
                                 print::format(rs.field(QStringLiteral("Meta")).toDecimal(), QStringLiteral("##,##0.00")),
                                 rs.text(QStringLiteral("Tabla")), rs.text(QStringLiteral("IdUsuarioCrea")),
                                 customers::FechaHora(rs.field(QStringLiteral("FechaCrea")))};
        for (int c = 0; c < textos.size(); ++c) {
            auto* it = new QTableWidgetItem(textos[c]);
            if (c == 2) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            vsData_->setItem(i, c, it);
        }
        vsData_->setVerticalHeaderItem(i, new QTableWidgetItem(QString()));
    }
    vsData_->resizeColumnsToContents();
}

void frmCat_VendedoresData::NuevaMeta()
{
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_VendedoresMetas"), shell::ArgumentosVentana{this, true, codigo(), {}});
    if (!w) return;
    if (auto* m = qobject_cast<frmCat_VendedoresMetas*>(w)) connect(m, &frmCat_VendedoresMetas::grabada, this, &frmCat_VendedoresData::MetaGrabada);
    abrirHija(w);
}

void frmCat_VendedoresData::MetaGrabada(const QString& anio)
{
    // The year of a first goal joins the list, and the goals shown are those of the year just saved.
    Funciones::LlenarCombo(IdAno_, QStringLiteral("Año"), QStringLiteral("Año"), Anios(codigo()));
    Funciones::SeleccionarCodigoCombo(IdAno_, anio);
    CargarMetas();
}

void frmCat_VendedoresData::EliminarMeta()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    if (ui::messages().box(QStringLiteral("Eliminar?"), QStringLiteral("Dese eliminar la meta seleccionada?"), ui::Icon::Question,
                           ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    // Only a pending goal goes; the server says why another stays.
    Funciones::Grabar(frmCat_VendedoresLogica::EliminarMeta(customers::celda(vsData_, fila, 0).toLongLong(), Sesion::gIdUsuario));
    CargarMetas();
}

void frmCat_VendedoresData::abrirComision(bool nueva, qint64 idTabla)
{
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_VendedoresComision"),
                                     shell::ArgumentosVentana{this, nueva, nueva ? QString() : QString::number(idTabla),
                                                              {{QStringLiteral("IdVendedor"), codigo()}}});
    if (!w) return;
    // Closing the rate window by any path shows the rates again.
    if (auto* v = qobject_cast<ui::Ventana*>(w)) connect(v, &ui::Ventana::cerrada, this, &frmCat_VendedoresData::GetComisiones);
    abrirHija(w);
}

void frmCat_VendedoresData::NuevaComision()
{
    abrirComision(true, 0);
}

void frmCat_VendedoresData::EditarComision()
{
    QTreeWidgetItem* it = ui::filaElegida(lvComisiones_);
    if (!it) return;
    abrirComision(false, it->text(0).toLongLong());
}

void frmCat_VendedoresData::EliminarComision()
{
    QTreeWidgetItem* it = ui::filaElegida(lvComisiones_);
    if (!it) return;
    if (ui::messages().box(QStringLiteral("Eliminar"), QStringLiteral("Desea eliminar el registro seleccionado?"), ui::Icon::Question,
                           ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    Funciones::Grabar(frmCat_VendedoresLogica::EliminarComision(it->text(0).toLongLong()));
    GetComisiones();
}
