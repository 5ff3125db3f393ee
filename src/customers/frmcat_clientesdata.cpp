/*
 * Edits one customer in a window of five tabs and stores it together with a log of what changed.
 * The constructor creates all widgets; the first showing fills the combos in abrir, and activar
 * then reads an existing customer. mostrar writes a Cliente into the widgets and valores reads one
 * back: the copy taken right after loading stays in inicial_, and Grabar compares it with the
 * current one to write the log. The window's tag decides what is read-only and whether the credit
 * tab shows, while nuevo_ chooses between creating and changing.
 */
#include "customers/frmcat_clientesdata.h"

#include "base/globales.h"
#include "customers/frmcat_clientesdirecciones.h"
#include "db/respuesta.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "shell/zconsultas2.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QButtonGroup>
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
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace frmCat_ClientesDataLogica;

namespace {

// These indexes follow the addTab order in construir: Generales 0, Contactos 1, Crédito 2, Factura
// Electrónica 3, Historial 4. A tab inserted before one of them shifts its number.
constexpr int kTabCredito = 2;
constexpr int kTabHistorial = 4;

QLineEdit* caja(QWidget* padre, const char* nombre, int largo, bool bloqueada = false)
{
    auto* c = ui::control<QLineEdit>(padre, nombre);
    // QLineEdit applies the limit to text set by code as well: with largo 5, setText keeps the
    // first five characters.
    c->setMaxLength(largo);
    if (bloqueada) customers::Bloquear(c);
    return c;
}

QLabel* etiqueta(QWidget* padre, const QString& texto)
{
    return new QLabel(texto, padre);
}

// Index i names the check box cDPago_[i], so "Lu" is 0 and "Sa" is 5. The loops over payment days
// count on these six entries.
const char* const kDias[] = {"Lu", "Ma", "Mi", "Ju", "Vi", "Sa"};

}  // namespace

// A question with neither button checked also reads as false, the same as an explicit No.
bool frmCat_ClientesData::Pregunta::respuesta() const
{
    return si->isChecked();
}

// Checking one button is enough, because the exclusive group unchecks the other.
void frmCat_ClientesData::Pregunta::responder(bool s)
{
    (s ? si : no)->setChecked(true);
}

void frmCat_ClientesData::Pregunta::limpiar()
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while both are cleared and then restored.
    grupo->setExclusive(false);
    si->setChecked(false);
    no->setChecked(false);
    grupo->setExclusive(true);
}

// Disabling keeps the current answer, and respuesta still returns it when the customer is read
// from the widgets.
void frmCat_ClientesData::Pregunta::habilitar(bool h)
{
    si->setEnabled(h);
    no->setEnabled(h);
}

frmCat_ClientesData::Pregunta frmCat_ClientesData::pregunta(QWidget* padre, const char* si, const char* no)
{
    Pregunta p;
    p.si = ui::control<QRadioButton>(padre, si, QStringLiteral("Si"));
    p.no = ui::control<QRadioButton>(padre, no, QStringLiteral("No"));
    // Radio buttons with the same parent exclude each other by default, and several questions
    // share a parent. Without a group of its own, answering one question would clear the others.
    p.grupo = new QButtonGroup(padre);
    p.grupo->addButton(p.si);
    p.grupo->addButton(p.no);
    return p;
}

frmCat_ClientesData::frmCat_ClientesData(const shell::ArgumentosVentana& a) : nuevo_(a.nuevo)
{
    setObjectName(QStringLiteral("frmCat_ClientesData"));
    setWindowTitle(QStringLiteral("Clientes"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    // The widgets must exist before the code is set and the save button is hidden below.
    construir();
    // An empty code marks a customer that is not stored yet; the address window and the history
    // both refuse to work without one.
    Codigo_->setText(nuevo_ ? QString() : a.valores.value(QStringLiteral("Codigo")).toString());
    // Hiding the button is only the visible half: Grabar tests the same condition again, since it
    // is a slot that can be called without the button.
    if (SoloLectura(a.tag)) {
        btActualizar_->setEnabled(false);
        btActualizar_->hide();
    }
}

QString frmCat_ClientesData::codigo() const
{
    return Codigo_->text();
}

void frmCat_ClientesData::construir()
{
    tab_ = ui::control<QTabWidget>(this, "tabCliente");
    tab_->addTab(construirGenerales(), QStringLiteral("Generales"));
    tab_->addTab(construirContactos(), QStringLiteral("Contactos"));
    tab_->addTab(construirCredito(), QStringLiteral("Crédito"));
    tab_->addTab(construirFactura(), QStringLiteral("Factura Electrónica"));
    tab_->addTab(construirHistorial(), QStringLiteral("Historial"));
    // The history is queried when its tab is chosen, and again at each later visit, so opening the
    // window does not wait for it. The connection comes after the tabs are added, so the signal
    // raised by adding the first one is not received.
    connect(tab_, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == kTabHistorial) cargarHistorial();
    });

    auditoria_ = customers::crearAuditoria(this);
    btActualizar_ = ui::control<QPushButton>(this, "btActualizar", QStringLiteral("Grabar"));
    auto* btRegresar = ui::control<QPushButton>(this, "btRegresar", QStringLiteral("Salir"));
    // Without autoDefault, Enter in a field does not press one of these buttons, which leaves the
    // key to EnterAvanza below.
    btActualizar_->setAutoDefault(false);
    btRegresar->setAutoDefault(false);
    connect(btActualizar_, &QPushButton::clicked, this, &frmCat_ClientesData::Grabar);
    connect(btRegresar, &QPushButton::clicked, this, &QWidget::close);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btActualizar_);
    botones->addWidget(btRegresar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tab_, 1);
    layout->addWidget(auditoria_.marco);
    layout->addLayout(botones);
    resize(720, 600);

    ui::EnterAvanza(this);
    for (QLineEdit* c : {Nombre_, Telefono_, Fax_, Nit_, eMail_, Giro_, CardCode_, Pagos_, General_, Financiero_, Limite_, Dias_, Gracia_})
        ui::SeleccionarAlEntrar(c);
}

QWidget* frmCat_ClientesData::construirGenerales()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tabGenerales"));
    Codigo_ = caja(p, "Codigo", 5, true);
    Codigo_->setMaximumWidth(80);
    Nombre_ = caja(p, "Nombre", 100);
    ui::FiltrarMayusculas(Nombre_);
    Direccion_ = caja(p, "Direccion", 300, true);
    Direccion_->setToolTip(QStringLiteral("Doble clic para modificar la direccion principal"));
    // QLineEdit has no double-click signal, so the box is watched through eventFilter, which opens
    // the address window. The same goes for the activity and document type boxes, which open a
    // search.
    Direccion_->installEventFilter(this);
    Linea1_ = caja(p, "Linea1", 149);
    Linea1_->setPlaceholderText(QStringLiteral("Calle, Avenida, Diagonal, Numero de Casa, Zona"));
    Linea2_ = caja(p, "Linea2", 149);
    Linea2_->setPlaceholderText(QStringLiteral("Colonia, Residencial, Barrio, Edificio, Oficina #."));
    // Every change to either line rebuilds Direccion_, the locked box that valores reads for the
    // full address.
    connect(Linea1_, &QLineEdit::textChanged, this, &frmCat_ClientesData::unirLineas);
    connect(Linea2_, &QLineEdit::textChanged, this, &frmCat_ClientesData::unirLineas);
    Telefono_ = caja(p, "Telefono", 20);
    Fax_ = caja(p, "Fax", 20);
    Nit_ = caja(p, "Nit", 20);
    Nif_ = caja(p, "Nif", 20);
    eMail_ = caja(p, "eMail", 50);
    Vendedor_ = ui::control<QComboBox>(p, "Vendedor");
    IdSegmento_ = ui::control<QComboBox>(p, "IdSegmento");
    IdCanal_ = ui::control<QComboBox>(p, "IdCanal");
    // The id of a choice is kept in the combo's tag, not derived from its index: valores reads it
    // with ui::tag and takes the visible text as the name.
    for (QComboBox* c : {Vendedor_, IdSegmento_, IdCanal_}) {
        Funciones::PrepararCombo(c);
        customers::TagAlElegir(c);
    }
    IdActividad_ = caja(p, "IdActividad", 5, true);
    IdActividad_->setMaximumWidth(80);
    IdActividad_->installEventFilter(this);
    Giro_ = caja(p, "Giro", 200, true);
    Fel_ = caja(p, "Fel", 2);
    Fel_->setMaximumWidth(40);
    ui::FiltrarSoloDigitos(Fel_);
    CardCode_ = caja(p, "CardCode", 15);
    cmdCompletarCF_ = ui::control<QPushButton>(p, "cmdCompletarCF", QStringLiteral("Completar C/F"));
    cmdCompletarCF_->setToolTip(QStringLiteral("Llena automaticamente un cliente Consumidor Final"));
    cmdCompletarCF_->setAutoDefault(false);
    // Stays hidden until abrir decides whether this customer and installation get it.
    cmdCompletarCF_->hide();
    connect(cmdCompletarCF_, &QPushButton::clicked, this, &frmCat_ClientesData::CompletarCF);

    auto* g = new QGridLayout;
    // f is the current grid row. A row is finished by the ++f after it, so a new row needs its own
    // increment or it lands on top of the next one.
    int f = 0;
    g->addWidget(etiqueta(p, QStringLiteral("Codigo:")), f, 0);
    g->addWidget(Codigo_, f, 1);
    g->addWidget(cmdCompletarCF_, f, 3, Qt::AlignRight);
    ++f;
    g->addWidget(etiqueta(p, QStringLiteral("Nombre:")), f, 0);
    g->addWidget(Nombre_, f, 1, 1, 3);
    ++f;
    g->addWidget(etiqueta(p, QStringLiteral("Direccion:")), f, 0);
    g->addWidget(Direccion_, f, 1, 1, 3);
    ++f;
    // A new customer types its principal address here; the address window edits it once it has a code.
    auto* lLinea1 = etiqueta(p, QStringLiteral("Linea 1:"));
    auto* lLinea2 = etiqueta(p, QStringLiteral("Linea 2:"));
    g->addWidget(lLinea1, f, 0);
    g->addWidget(Linea1_, f, 1, 1, 3);
    ++f;
    g->addWidget(lLinea2, f, 0);
    g->addWidget(Linea2_, f, 1, 1, 3);
    // The two lines are shown under the same condition by which valores reads them; for an
    // existing customer they would be ignored.
    for (QWidget* w : std::initializer_list<QWidget*>{lLinea1, lLinea2, Linea1_, Linea2_}) w->setVisible(nuevo_);
    ++f;
    g->addWidget(etiqueta(p, QStringLiteral("Telefono:")), f, 0);
    g->addWidget(Telefono_, f, 1);
    g->addWidget(etiqueta(p, QStringLiteral("Fax:")), f, 2);
    g->addWidget(Fax_, f, 3);
    ++f;
    g->addWidget(etiqueta(p, QStringLiteral("Nit:")), f, 0);
    g->addWidget(Nit_, f, 1);
    g->addWidget(etiqueta(p, QStringLiteral("Nit Exp:")), f, 2);
    g->addWidget(Nif_, f, 3);
    ++f;
    g->addWidget(etiqueta(p, QStringLiteral("e-Mail:")), f, 0);
    g->addWidget(eMail_, f, 1, 1, 3);
    ++f;
    g->addWidget(etiqueta(p, QStringLiteral("Vendedor:")), f, 0);
    g->addWidget(Vendedor_, f, 1);
    g->addWidget(etiqueta(p, QStringLiteral("Card Code:")), f, 2);
    g->addWidget(CardCode_, f, 3);
    ++f;
    g->addWidget(etiqueta(p, QStringLiteral("Segmento:")), f, 0);
    g->addWidget(IdSegmento_, f, 1);
    g->addWidget(etiqueta(p, QStringLiteral("Canal:")), f, 2);
    g->addWidget(IdCanal_, f, 3);
    ++f;
    g->addWidget(etiqueta(p, QStringLiteral("Actividad:")), f, 0);
    auto* actividad = new QHBoxLayout;
    actividad->addWidget(IdActividad_);
    actividad->addWidget(etiqueta(p, QStringLiteral("Giro de Negocio:")));
    actividad->addWidget(Giro_, 1);
    g->addLayout(actividad, f, 1, 1, 3);
    ++f;
    g->addWidget(etiqueta(p, QStringLiteral("Escenario FEL(gt):")), f, 0);
    g->addWidget(Fel_, f, 1, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    auto* preguntas = ui::control<QGroupBox>(p, "fraPreguntas");
    auto* gp = new QGridLayout(preguntas);
    retenedor_ = pregunta(preguntas, "opSi", "opNo");
    perceptor_ = pregunta(preguntas, "pSi", "pNo");
    excento_ = pregunta(preguntas, "iSi", "iNo");
    distribuidor_ = pregunta(preguntas, "dSi", "dNo");
    // The table holds pointers to the members, so the answers placed in the grid are the same ones
    // that mostrar and valores use.
    const std::pair<const char*, Pregunta*> filas[] = {{"Es Agente Retenedor?", &retenedor_},
                                                       {"Es Agente Perceptor?", &perceptor_},
                                                       {"Excento de IVA?", &excento_},
                                                       {"Es Distribuidor?", &distribuidor_}};
    for (int i = 0; i < 4; ++i) {
        // Two questions per row, four columns each: i = 3 gives row 1 and column 4, with the label
        // in 4, Si in 5 and No in 6. Columns 3 and 7 stay empty and take the spare width.
        const int fila = i / 2, col = (i % 2) * 4;
        gp->addWidget(etiqueta(preguntas, QString::fromUtf8(filas[i].first)), fila, col);
        gp->addWidget(filas[i].second->si, fila, col + 1);
        gp->addWidget(filas[i].second->no, fila, col + 2);
    }
    gp->setColumnStretch(3, 1);
    gp->setColumnStretch(7, 1);

    auto* v = new QVBoxLayout(p);
    v->addLayout(g);
    v->addWidget(preguntas);
    v->addStretch();
    return p;
}

QWidget* frmCat_ClientesData::construirContactos()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tabContactos"));
    Contacto_ = caja(p, "Contacto", 50);
    Pagos_ = caja(p, "Pagos", 50);
    General_ = caja(p, "General", 50);
    Financiero_ = caja(p, "Financiero", 50);
    auto* g = new QGridLayout;
    // The position in this table is the grid row, so reordering the entries reorders the page
    // without touching the loop.
    const std::pair<const char*, QLineEdit*> filas[] = {{"Contacto Primario:", Contacto_},
                                                        {"Enc. de Pagos:", Pagos_},
                                                        {"Gte. General:", General_},
                                                        {"Gte. Financiero:", Financiero_}};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(etiqueta(p, QString::fromUtf8(filas[i].first)), i, 0);
        g->addWidget(filas[i].second, i, 1);
    }
    auto* v = new QVBoxLayout(p);
    v->addLayout(g);
    v->addStretch();
    return p;
}

QWidget* frmCat_ClientesData::construirCredito()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tabCredito"));
    bloqueado_ = pregunta(p, "bSi", "bNo");
    juridico_ = pregunta(p, "jSi", "jNo");
    roc_ = pregunta(p, "rOCSI", "rOCNO");
    Limite_ = caja(p, "Limite", 15);
    Limite_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Limite_);
    // The amount is reformatted when editing ends, not at each keystroke, because setText moves
    // the cursor to the end. setText does not raise editingFinished, so the handler does not
    // trigger itself.
    connect(Limite_, &QLineEdit::editingFinished, this, [this] { Limite_->setText(Numero(Limite_->text()).conMiles(2)); });
    Dias_ = caja(p, "Dias", 3);
    Gracia_ = caja(p, "Gracia", 3);
    MAXD_ = caja(p, "MAXD", 3);
    for (QLineEdit* c : {Dias_, Gracia_, MAXD_}) {
        c->setAlignment(Qt::AlignCenter);
        c->setMaximumWidth(60);
    }
    ui::FiltrarSoloDigitos(Dias_);
    ui::FiltrarSoloDigitos(Gracia_);
    ui::FiltrarNumero(MAXD_);
    chkDetDesc_ = ui::control<QCheckBox>(p, "chkDetDesc", QStringLiteral("Detalla Descuento en Facturas"));

    auto* g = new QGridLayout;
    int f = 0;
    const std::pair<const char*, Pregunta*> preguntas[] = {
        {"Cliente bloqueado?", &bloqueado_}, {"Cliente en Juridico?", &juridico_}, {"Requiere Orden de Compra?", &roc_}};
    // Each question puts its two buttons in a layout of their own, so they share one grid cell;
    // f++ moves on to the next row.
    for (const auto& [texto, q] : preguntas) {
        g->addWidget(etiqueta(p, QString::fromUtf8(texto)), f, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(q->si);
        h->addWidget(q->no);
        h->addStretch();
        g->addLayout(h, f++, 1);
    }
    g->addWidget(etiqueta(p, QStringLiteral("Límite de Crédito:")), f, 0);
    g->addWidget(Limite_, f++, 1, Qt::AlignLeft);
    g->addWidget(etiqueta(p, QStringLiteral("Días de Crédito:")), f, 0);
    g->addWidget(Dias_, f++, 1, Qt::AlignLeft);
    g->addWidget(etiqueta(p, QStringLiteral("Días de Gracia:")), f, 0);
    g->addWidget(Gracia_, f++, 1, Qt::AlignLeft);
    g->addWidget(etiqueta(p, QStringLiteral("% Máximo descuento:")), f, 0);
    g->addWidget(MAXD_, f++, 1, Qt::AlignLeft);
    g->addWidget(etiqueta(p, QStringLiteral("Días que Paga:")), f, 0);
    auto* dias = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        // Object names count from 1 while the array counts from 0: i = 0 creates "cDPago1".
        const QByteArray nombre = "cDPago" + QByteArray::number(i + 1);
        cDPago_[size_t(i)] = ui::control<QCheckBox>(p, nombre.constData(), QLatin1String(kDias[i]));
        dias->addWidget(cDPago_[size_t(i)]);
    }
    dias->addStretch();
    g->addLayout(dias, f++, 1);
    g->addWidget(chkDetDesc_, f++, 1);
    g->setColumnStretch(1, 1);
    Limite_->setMinimumWidth(140);

    auto* v = new QVBoxLayout(p);
    v->addLayout(g);
    v->addStretch();
    return p;
}

QWidget* frmCat_ClientesData::construirFactura()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tabFactura"));
    // Both type boxes are locked against typing; the code and its description come from the search
    // opened in eventFilter or from the loaded customer.
    FEIdTipoDocumento_ = caja(p, "FEIdTipoDocumento", 5, true);
    FEIdTipoDocumento_->setMaximumWidth(80);
    FEIdTipoDocumento_->setToolTip(QStringLiteral("F1 o doble clic para elegir el tipo de documento"));
    FEIdTipoDocumento_->installEventFilter(this);
    FETipoDocumento_ = caja(p, "FETipoDocumento", 200, true);
    FENumeroDocumento_ = caja(p, "FENumeroDocumento", 50);
    auto* g = new QGridLayout;
    g->addWidget(etiqueta(p, QStringLiteral("Tipo Documento:")), 0, 0);
    g->addWidget(FEIdTipoDocumento_, 0, 1);
    g->addWidget(FETipoDocumento_, 0, 2);
    g->addWidget(etiqueta(p, QStringLiteral("Numero Documento:")), 1, 0);
    g->addWidget(FENumeroDocumento_, 1, 1, 1, 2);
    g->setColumnStretch(2, 1);
    auto* v = new QVBoxLayout(p);
    v->addLayout(g);
    v->addStretch();
    return p;
}

QWidget* frmCat_ClientesData::construirHistorial()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tabHistorial"));
    lvCambios_ = ui::control<QTreeWidget>(p, "lvCambios");
    lvCambios_->setRootIsDecorated(false);
    lvCambios_->setHeaderLabels({QStringLiteral("Usuario"), QStringLiteral("Fecha"), QStringLiteral("Log")});
    lvCambios_->setUniformRowHeights(true);
    LogCambios_ = ui::control<QTextEdit>(p, "LogCambios");
    LogCambios_->setReadOnly(true);
    // The list cell shows the log on one line, so the detail takes the untouched text stored under
    // Qt::UserRole in column 2. The item is null when the list has no current row, and the detail
    // is then emptied.
    connect(lvCambios_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* it) {
        LogCambios_->setPlainText(it ? it->data(2, Qt::UserRole).toString() : QString());
    });
    auto* v = new QVBoxLayout(p);
    v->addWidget(lvCambios_, 3);
    v->addWidget(etiqueta(p, QStringLiteral("Detalle de Cambios")));
    v->addWidget(LogCambios_, 2);
    return p;
}

void frmCat_ClientesData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!customers::primeraVez(event, abierta_)) return;
    // The combos are filled before activar loads the customer, because mostrar sets the seller,
    // segment and channel on them.
    abrir();
    activar();
}

void frmCat_ClientesData::alReactivar()
{
    // A reactivation that comes before the first showing is ignored, since the combos would not be
    // filled yet.
    if (abierta_) activar();
}

void frmCat_ClientesData::abrir()
{
    Funciones::LlenarCombo(Vendedor_, QStringLiteral("NOMBRE"), QStringLiteral("IDVENDEDOR"),
                           db::Statement::opcion(QStringLiteral("xopGetVendedores"), QStringLiteral("A")));
    // A new customer starts with the three credit questions answered No and with no seller id in
    // the tag, so valores does not return one the user did not choose. The questions of the first
    // tab start without a mark, which respuesta reads as No.
    if (nuevo_) {
        bloqueado_.responder(false);
        juridico_.responder(false);
        roc_.responder(false);
        ui::setTag(Vendedor_, QString());
    }
    // Both conditions are needed: the shortcut is offered for a new customer only, and only in
    // this installation.
    cmdCompletarCF_->setVisible(nuevo_ && Sesion::gIdInstalacion == 23);
    Funciones::LlenarCombo(IdSegmento_, QStringLiteral("SegmentoVenta"), QStringLiteral("IdSegmentoVenta"),
                           db::Statement::opcion(QStringLiteral("xopGetSegmentoVenta"), QStringLiteral("03")));
    Funciones::LlenarCombo(IdCanal_, QStringLiteral("CanalVenta"), QStringLiteral("IdCanalVenta"),
                           db::Statement::opcion(QStringLiteral("xopGetCanalVenta"), QStringLiteral("03")));
}

// Runs at the first showing and again at each return to the window. The customer is loaded only
// once, guarded by cargada_, so coming back from a child window does not overwrite what the user
// has typed; the permissions are applied each time.
void frmCat_ClientesData::activar()
{
    if (!nuevo_ && !cargada_) {
        tab_->setCurrentIndex(0);
        cargar();
        // The snapshot is read back from the widgets, not taken from the record. A text shortened
        // by its box therefore looks the same on both sides and is not logged as a change.
        inicial_ = valores();
        cargada_ = true;
    }
    const bool soloLectura = SoloLectura(tag());
    // A hidden tab keeps its index, so kTabHistorial stays 4 whether or not the credit tab is
    // visible.
    tab_->setTabVisible(kTabCredito, CreditoVisible(tag()));
    if (soloLectura) {
        for (Pregunta* q : {&distribuidor_, &retenedor_, &perceptor_, &excento_}) q->habilitar(false);
        Vendedor_->setEnabled(false);
        customers::Bloquear(Nombre_);
        customers::Bloquear(Nit_);
        // Disabling the box also closes the way to the address window, because AbrirDireccion
        // tests isEnabled.
        Direccion_->setEnabled(false);
    }
    // Only the exact value "S" turns the activity on. With any other value both boxes are disabled
    // and eventFilter does not open the activity search.
    const bool actividades = Funciones::LeerParametro(QStringLiteral("FelSVActividades")) == QLatin1String("S");
    IdActividad_->setEnabled(actividades);
    Giro_->setEnabled(actividades);
}

void frmCat_ClientesData::cargar()
{
    db::RecordSet rs;
    // A failed query or an unknown code returns before any widget is touched.
    if (!Funciones::Consultar(SentenciaCargar(Codigo_->text()), rs) || rs.eof()) return;
    mostrar(Leer(rs));
    // Null is tested on the field before it becomes text, so a missing user reads "N/A" and a
    // missing date "NA" instead of a blank.
    auditoria_.idUsuarioCrea->setText(rs.field(QStringLiteral("IdUsuarioCrea")).isNull() ? QStringLiteral("N/A")
                                                                                          : rs.text(QStringLiteral("IdUsuarioCrea")));
    auditoria_.idUsuarioModifica->setText(rs.field(QStringLiteral("IdUsuarioModifica")).isNull()
                                              ? QStringLiteral("N/A")
                                              : rs.text(QStringLiteral("IdUsuarioModifica")));
    auditoria_.fechaCrea->setText(rs.field(QStringLiteral("FechaCrea")).isNull() ? QStringLiteral("NA")
                                                                                 : customers::FechaHora(rs.field(QStringLiteral("FechaCrea"))));
    auditoria_.fechaModifica->setText(rs.field(QStringLiteral("FechaModifica")).isNull()
                                          ? QStringLiteral("NA")
                                          : customers::FechaHora(rs.field(QStringLiteral("FechaModifica"))));
}

// Counterpart of valores: a field added here must be added there too. With only this half it would
// be shown but not returned for saving; with only the other, an existing customer would be saved
// with the empty box.
void frmCat_ClientesData::mostrar(const Cliente& c)
{
    Nombre_->setText(c.nombre);
    Direccion_->setText(c.direccion);
    Telefono_->setText(c.telefono);
    Fax_->setText(c.fax);
    Nit_->setText(c.nit);
    Nif_->setText(c.nif);
    eMail_->setText(c.mail);
    retenedor_.responder(c.retenedor);
    IdActividad_->setText(c.idActividad);
    Giro_->setText(c.giro);
    customers::MostrarEnCombo(Vendedor_, c.vendedor, c.vendedorN);
    Pagos_->setText(c.pagos);
    Financiero_->setText(c.financiero);
    juridico_.responder(c.juridico);
    perceptor_.responder(c.perceptor);
    excento_.responder(c.excento);
    distribuidor_.responder(c.distribuidor);
    General_->setText(c.general);
    Contacto_->setText(c.contacto);
    bloqueado_.responder(c.bloqueado);
    Limite_->setText(c.limite);
    Dias_->setText(c.dias);
    Gracia_->setText(c.gracia);
    MAXD_->setText(c.maxd);
    customers::MostrarEnCombo(IdSegmento_, c.idSegmento, c.segmento);
    customers::MostrarEnCombo(IdCanal_, c.idCanal, c.canal);
    // The stored payment days are one value; DiasMarcados spreads it over six flags for the boxes,
    // and valores packs them again with DiasPago.
    const auto dias = DiasMarcados(c.diaPago);
    for (int i = 0; i < 6; ++i) cDPago_[size_t(i)]->setChecked(dias[size_t(i)]);
    chkDetDesc_->setChecked(c.detDesc);
    Fel_->setText(c.fel);
    roc_.responder(c.roc);
    FEIdTipoDocumento_->setText(c.feIdTipoDocumento);
    FETipoDocumento_->setText(c.feTipoDocumento);
    FENumeroDocumento_->setText(c.feNumeroDocumento);
    CardCode_->setText(c.cardCode);
}

// Reads the form as it stands, without checking anything; Revisar does that in Grabar. The
// customer code is not part of the result, so Grabar passes it separately.
Cliente frmCat_ClientesData::valores() const
{
    Cliente c;
    c.nombre = Nombre_->text();
    c.direccion = Direccion_->text();
    c.telefono = Telefono_->text();
    c.fax = Fax_->text();
    c.nit = Nit_->text();
    c.nif = Nif_->text();
    c.mail = eMail_->text();
    c.retenedor = retenedor_.respuesta();
    c.idActividad = IdActividad_->text();
    c.giro = Giro_->text();
    c.vendedor = ui::tag(Vendedor_);
    c.vendedorN = Vendedor_->currentText();
    c.pagos = Pagos_->text();
    c.financiero = Financiero_->text();
    c.juridico = juridico_.respuesta();
    c.perceptor = perceptor_.respuesta();
    c.excento = excento_.respuesta();
    c.distribuidor = distribuidor_.respuesta();
    c.general = General_->text();
    c.contacto = Contacto_->text();
    c.bloqueado = bloqueado_.respuesta();
    c.limite = Limite_->text();
    c.dias = Dias_->text();
    c.gracia = Gracia_->text();
    c.maxd = MAXD_->text();
    c.idSegmento = ui::tag(IdSegmento_);
    c.segmento = IdSegmento_->currentText();
    c.idCanal = ui::tag(IdCanal_);
    c.canal = IdCanal_->currentText();
    // The flags start as false and are set by position, in the order of kDias, before DiasPago
    // packs them.
    std::array<bool, 6> dias{};
    for (int i = 0; i < 6; ++i) dias[size_t(i)] = cDPago_[size_t(i)]->isChecked();
    c.diaPago = DiasPago(dias);
    c.detDesc = chkDetDesc_->isChecked();
    c.fel = Fel_->text();
    c.roc = roc_.respuesta();
    c.feIdTipoDocumento = FEIdTipoDocumento_->text();
    c.feTipoDocumento = FETipoDocumento_->text();
    c.feNumeroDocumento = FENumeroDocumento_->text();
    c.cardCode = CardCode_->text();
    // For an existing customer the two lines stay empty and only direccion carries the address.
    if (nuevo_) {
        c.linea1 = Linea1_->text();
        c.linea2 = Linea2_->text();
    }
    return c;
}

// Runs for text set by code as well as typed, because textChanged is raised by both. Whatever was
// in Direccion_ is replaced.
void frmCat_ClientesData::unirLineas()
{
    Direccion_->setText(customers::DireccionUnida(Linea1_->text(), Linea2_->text()));
}

void frmCat_ClientesData::Grabar()
{
    if (SoloLectura(tag())) return;
    const Cliente c = valores();
    // The first objection found is shown and nothing is sent, so the user can correct it in place.
    if (const auto aviso = Revisar(c)) {
        Funciones::MostrarError(*aviso);
        return;
    }
    const bool credito = CreditoVisible(tag());
    // A new customer has no earlier state to compare with, so its change text is empty and no log
    // is written below. The same credito flag goes to the comparison and to the save statement, so
    // both treat the credit data alike.
    const QString cambios = nuevo_ ? QString() : Cambios(inicial_, c, credito);
    // One connection serves both statements; if it cannot be opened the window stays as it is.
    Funciones::Conexion cn;
    if (!cn) return;
    // A refusal is shown and the window keeps what the user typed; the log waits for a stored change.
    if (!cn.Grabar(SentenciaGrabar(c, nuevo_, Codigo_->text(), credito, Sesion::gIdUsuario))) return;
    // Unchanged data skips the log and closes directly. If the log is refused the window stays
    // open, and since inicial_ is not renewed, another Grabar sends the customer and the same
    // changes again.
    if (!cambios.isEmpty() && !cn.Grabar(SentenciaBitacora(Codigo_->text(), Sesion::gIdUsuario, cambios))) return;
    close();
}

void frmCat_ClientesData::CompletarCF()
{
    if (nuevo_) {
        Linea1_->setText(QStringLiteral("CIUDAD"));
        Linea2_->clear();
    }
    // Set after the lines, because changing them runs unirLineas, which rewrites this box. In this
    // order the address ends as exactly "CIUDAD".
    Direccion_->setText(QStringLiteral("CIUDAD"));
    Nit_->setText(QStringLiteral("C/F"));
    Telefono_->setText(QStringLiteral("N/A"));
    for (Pregunta* q : {&distribuidor_, &retenedor_, &perceptor_, &excento_}) q->responder(false);
    // The name and the seller are not filled in here; the focus goes to the seller for the user to
    // continue.
    Vendedor_->setFocus();
}

void frmCat_ClientesData::AbrirDireccion()
{
    // The address window works on a stored customer, identified by its code. A new one types its
    // address in the two lines instead, and a disabled box means the user may not change it.
    if (nuevo_ || Codigo_->text().isEmpty() || !Direccion_->isEnabled()) return;
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ClientesDirecciones"),
                                     shell::ArgumentosVentana{this, false, Codigo_->text(), {{QStringLiteral("TipoDireccion"), QStringLiteral("P")}}});
    if (!w) return;
    // Connected before the window opens, so no saved address is missed. The new text goes straight
    // into the box, which matters because activar does not read the customer again. A window of
    // another class would still open, only without this link.
    if (auto* d = qobject_cast<frmCat_ClientesDirecciones*>(w))
        connect(d, &frmCat_ClientesDirecciones::direccionGrabada, this, [this](const QString& t) { Direccion_->setText(t); });
    abrirHija(w);
}

void frmCat_ClientesData::cargarHistorial()
{
    // Emptied before anything else, so repeated visits do not add the rows twice, and a failed
    // query leaves the tab blank instead of showing old entries.
    lvCambios_->clear();
    LogCambios_->clear();
    if (Codigo_->text().isEmpty()) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaHistorial(Codigo_->text()), rs)) return;
    for (; !rs.eof(); rs.next()) {
        const QString cambios = rs.text(QStringLiteral("Cambios"));
        // Giving the tree as parent appends the item and hands it over; clear deletes it at the
        // next visit.
        auto* it = new QTreeWidgetItem(lvCambios_);
        it->setText(0, rs.text(QStringLiteral("IdUsuario")));
        it->setText(1, customers::FechaHora(rs.field(QStringLiteral("Fecha"))));
        // replace changes its string in place, so it works on a copy: "A\nB\n" is listed as "A B"
        // while cambios keeps its line breaks for the detail below.
        it->setText(2, QString(cambios).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed());
        it->setData(2, Qt::UserRole, cambios);
    }
    // Only the user and date columns are fitted; the log column is left out because its text can
    // be very long.
    for (int c = 0; c < 2; ++c) lvCambios_->resizeColumnToContents(c);
}

// Returning true ends the event here, so the box does not handle it as well; whatever is not used
// goes on to the base class.
bool frmCat_ClientesData::eventFilter(QObject* watched, QEvent* event)
{
    const bool dobleClic = event->type() == QEvent::MouseButtonDblClick;
    // The cast to QKeyEvent is valid only because the event type is tested first.
    const bool f1 = event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1;
    if (watched == Direccion_ && dobleClic) {
        AbrirDireccion();
        return true;
    }
    if ((watched == IdActividad_ || watched == FEIdTipoDocumento_) && (dobleClic || f1)) {
        auto* caja = static_cast<QWidget*>(watched);
        // A disabled box or a read-only window swallows the event without opening a search, so the
        // code cannot be changed this way.
        if (!caja->isEnabled() || SoloLectura(tag())) return true;
        const bool actividad = watched == IdActividad_;
        // The same search serves both boxes. For the activity it runs query 8 and is given Giro_
        // as the second box; for the document type it runs query 10 with FETipoDocumento_.
        ui::Busqueda b{[](ui::ProtocoloConsulta p) -> QWidget* { return zConsultas2::Mostrar(std::move(p)); },
                       actividad ? 8 : 10, QStringLiteral("TEXT")};
        ui::abrirBusqueda(b, this, caja, actividad ? Giro_ : FETipoDocumento_);
        return true;
    }
    return ui::Ventana::eventFilter(watched, event);
}
