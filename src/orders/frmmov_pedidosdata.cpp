/*
 * Edits an order's header on a tabbed form, from loading or starting it to checking and saving it.
 * The first showing runs cargar once and then activar; later reactivations run activar alone,
 * which starts a new order, keeps unsaved edits or reads the header again. The flags nuevo_,
 * cambiado_, saltarActivacion_ and cerrando_ steer that choice. Customer and seller are checked
 * when their boxes lose focus and again in GrabaEnc, which also runs on leaving the customer tab.
 * Several combos keep the chosen database code in their tag, and that tag is what a save sends.
 */
#include "orders/frmmov_pedidosdata.h"

#include "base/globales.h"
#include "db/respuesta.h"
#include "orders/frmmov_pedidosdata_logica.h"
#include "print/format.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "shell/frmcat_listaspreciosclinew.h"
#include "shell/permisos.h"
#include "shell/servidor.h"
#include "shell/sesion.h"
#include "shell/zconsultas.h"
#include "ui/cajafecha.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace frmMov_PedidosDataLogica;

namespace {

// These must follow the order of the addTab calls in construir, since a tab is addressed by its
// position.
constexpr int kTabCliente = 0, kTabProductos = 1, kTabEntrega = 2, kTabAdicionales = 3;

// Besides blocking input, this takes the box out of the Tab key's path. Returning the box lets a
// creation call be wrapped in it.
QLineEdit* soloLectura(QLineEdit* caja)
{
    caja->setReadOnly(true);
    caja->setFocusPolicy(Qt::NoFocus);
    return caja;
}

// Selects the row showing `texto`, adding it when the list has none (a header may hold a value the
// current list no longer offers).
void ponerTexto(QComboBox* combo, const QString& texto)
{
    // findText matches the whole text and its case by default, so a text differing by one space is
    // added as a further row.
    int i = combo->findText(texto);
    if (i < 0) {
        combo->addItem(texto);
        i = combo->count() - 1;
    }
    combo->setCurrentIndex(i);
}

// A data combo's chosen code into its Tag; a code the list lacks is added with its text.
void ponerCodigo(QComboBox* combo, const QString& codigo, const QString& texto)
{
    // An empty code leaves the selected row alone but still clears the tag below, so a code from
    // an earlier order cannot be saved with this one.
    if (!codigo.isEmpty() && !Funciones::SeleccionarCodigoCombo(combo, codigo)) {
        Funciones::AgregarFilaCombo(combo, texto, codigo);
        Funciones::SeleccionarCodigoCombo(combo, codigo);
    }
    ui::setTag(combo, codigo);
}

QString fechaCorta(const QDate& d) { return print::format(d, QStringLiteral("dd-MMM-yyyy")); }

}  // namespace

// The two flags live for different spans. pendienteNuevo_ asks the first activation to run
// NuevoPedido and is then dropped, while nuevo_ makes a save create the order and stays set until
// a save succeeds.
frmMov_PedidosData::frmMov_PedidosData(const shell::ArgumentosVentana& argumentos)
    : nuevo_(argumentos.nuevo), pendienteNuevo_(argumentos.nuevo || argumentos.tag == QLatin1String("N"))
{
    setObjectName(QStringLiteral("frmMov_PedidosData"));
    setWindowTitle(QStringLiteral("Pedidos"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Has to come before the lines below, which fill boxes that it creates.
    construir();
    Serie_->setText(argumentos.valores.value(QStringLiteral("Serie")).toString());
    const int numero = argumentos.valores.value(QStringLiteral("Numero")).toInt();
    // A missing or zero number leaves the box empty, and numero() then reads it as 0.
    Numero_->setText(numero > 0 ? QString::number(numero) : QString());
    Param1_->setText(argumentos.valores.value(QStringLiteral("Param1")).toString());
}

frmMov_PedidosData::~frmMov_PedidosData() = default;

void frmMov_PedidosData::construir()
{
    resize(900, 600);

    Serie_ = soloLectura(ui::control<QLineEdit>(this, "Serie"));
    Numero_ = soloLectura(ui::control<QLineEdit>(this, "Numero"));
    Fecha_ = soloLectura(ui::control<QLineEdit>(this, "Fecha"));
    Hora_ = soloLectura(ui::control<QLineEdit>(this, "Hora"));
    for (QLineEdit* c : {Serie_, Numero_, Fecha_, Hora_}) c->setMaximumWidth(130);
    Param1_ = ui::control<QLabel>(this, "Param1");
    Param1_->hide();
    auto* encabezado = new QHBoxLayout;
    auto etiquetaEncabezado = [&](const QString& texto, QLineEdit* caja) {
        encabezado->addWidget(new QLabel(texto, this));
        encabezado->addWidget(caja);
        encabezado->addSpacing(12);
    };
    etiquetaEncabezado(QStringLiteral("SERIE:"), Serie_);
    etiquetaEncabezado(QStringLiteral("NUMERO:"), Numero_);
    etiquetaEncabezado(QStringLiteral("FECHA:"), Fecha_);
    etiquetaEncabezado(QStringLiteral("HORA:"), Hora_);
    encabezado->addStretch();
    encabezado->addWidget(Param1_);

    TabPed_ = ui::control<QTabWidget>(this, "TabPed");
    TabPed_->addTab(construirCliente(), QStringLiteral("[F-10] Cliente"));
    QWidget* productos = construirProductos();
    TabPed_->addTab(productos, QStringLiteral(" [F-11] Productos"));
    TabPed_->addTab(construirEntrega(), QStringLiteral("[F-12] Entrega"));
    TabPed_->addTab(construirAdicionales(), QStringLiteral("Adicionales"));
    // Connected after the tabs are added, because QTabWidget announces a current tab when it
    // receives its first page, and that must not run the tab change logic on a half-built form.
    connect(TabPed_, &QTabWidget::currentChanged, this, &frmMov_PedidosData::alCambiarTab);

    auto* cReposicion = ui::control<QPushButton>(this, "cReposicion", QStringLiteral("Reposicion"));
    cReposicion->setEnabled(false);
    auto* btActualizar = ui::control<QPushButton>(this, "btActualizar", QStringLiteral("Grabar"));
    btActualizar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    auto* btRegresar = ui::control<QPushButton>(this, "btRegresar", QStringLiteral("Salir"));
    btRegresar->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    for (QPushButton* b : {cReposicion, btActualizar, btRegresar}) b->setAutoDefault(false);
    // Closes after a successful save only; a refused one leaves the window open with what the user
    // typed.
    connect(btActualizar, &QPushButton::clicked, this, [this] {
        if (GrabaEnc()) close();
    });
    // This way out does not call GrabaEnc, so edits made since the last save are not written by
    // it.
    connect(btRegresar, &QPushButton::clicked, this, &QWidget::close);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cReposicion);
    botones->addStretch();
    botones->addWidget(btActualizar);
    botones->addWidget(btRegresar);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(encabezado);
    raiz->addWidget(TabPed_, 1);
    raiz->addLayout(botones);

    // The window context makes the key work whichever control of the form has the focus.
    auto atajo = [this](Qt::Key k, auto accion) {
        auto* s = new QShortcut(QKeySequence(k), this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, accion);
    };
    // The target is chosen when the key is pressed, not when the shortcut is made. Once the header
    // is locked the customer box is disabled, so the focus goes to the info button.
    atajo(Qt::Key_F10, [this] { irATab(kTabCliente, IdCliente_->isEnabled() ? static_cast<QWidget*>(IdCliente_) : cInfo_); });
    atajo(Qt::Key_F11, [this] { irATab(kTabProductos); });
    atajo(Qt::Key_F12, [this] { irATab(kTabEntrega, noProgramada() ? static_cast<QWidget*>(Fecha_Entrega_) : IdEntrega_); });

    ui::EnterAvanza(this);
    // Has to stay at the end, since it looks up the controls existing at that moment; a box
    // created later would not mark the header as changed.
    vigilarCambios();
}

QWidget* frmMov_PedidosData::construirCliente()
{
    auto* tab = ui::control<QWidget>(this, "tabCliente");
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto etiqueta = [&](const char* nombre, const QString& texto) {
        auto* l = ui::control<QLabel>(tab, nombre, texto);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto caja = [&](const char* nombre) { return ui::control<QLineEdit>(tab, nombre); };

    IdCliente_ = caja("IdCliente");
    IdCliente_->setMaximumWidth(140);
    IdCliente_->setToolTip(QStringLiteral("[F1] o doble click para buscar un cliente"));
    cNuevoCliente_ = ui::control<QPushButton>(tab, "cNuevoCliente", QStringLiteral("+"));
    cNuevoCliente_->setToolTip(QStringLiteral("Nuevo Cliente"));
    cNuevoCliente_->setFixedWidth(32);
    cInfo_ = ui::control<QPushButton>(tab, "cInfo", QStringLiteral("Info"));
    cInfo_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    cInfo_->setToolTip(QStringLiteral("Zentiq Info"));
    for (QPushButton* b : {cNuevoCliente_, cInfo_}) b->setAutoDefault(false);
    connect(cNuevoCliente_, &QPushButton::clicked, this, &frmMov_PedidosData::nuevoCliente);
    connect(cInfo_, &QPushButton::clicked, this, &frmMov_PedidosData::verInfo);
    auto* filaCliente = new QHBoxLayout;
    filaCliente->addWidget(IdCliente_);
    filaCliente->addWidget(cNuevoCliente_);
    filaCliente->addWidget(cInfo_);
    filaCliente->addStretch();

    Nit_ = caja("Nit");
    Nit_->setMaximumWidth(180);
    Nombre_ = caja("Nombre");
    Direccion_ = caja("Direccion");

    // The first widget of a row moves the counter with ++fila and the rest of that row reuses it.
    // A new row therefore needs exactly one increment.
    int fila = 0;
    grid->addWidget(etiqueta("lIdCliente", QStringLiteral("CLIENTE:")), fila, 0);
    grid->addLayout(filaCliente, fila, 1, 1, 3);
    grid->addWidget(etiqueta("lNit", QStringLiteral("NIT:")), ++fila, 0);
    grid->addWidget(Nit_, fila, 1);
    grid->addWidget(etiqueta("lNombre", QStringLiteral("NOMBRE:")), ++fila, 0);
    grid->addWidget(Nombre_, fila, 1, 1, 3);
    grid->addWidget(etiqueta("lDireccion", QStringLiteral("DIRECCION:")), ++fila, 0);
    grid->addWidget(Direccion_, fila, 1, 1, 3);

    auto* credito = ui::control<QGroupBox>(tab, "fraCredito");
    credito->setTitle(QStringLiteral("INFORMACION CREDITICIA"));
    auto* gridCredito = new QGridLayout(credito);
    // The credit boxes are display only; validarCliente fills them from the customer's record.
    clEstado_ = soloLectura(caja("clEstado"));
    clLimite_ = soloLectura(caja("clLimite"));
    clDisponible_ = soloLectura(caja("clDisponible"));
    Dias_ = soloLectura(caja("Dias"));
    for (QLineEdit* c : {clLimite_, clDisponible_, Dias_}) c->setAlignment(Qt::AlignRight);
    Dias_->setMaximumWidth(70);
    gridCredito->addWidget(etiqueta("lEstado", QStringLiteral("ESTADO:")), 0, 0);
    gridCredito->addWidget(clEstado_, 0, 1);
    gridCredito->addWidget(etiqueta("lLimite", QStringLiteral("LIMITE:")), 0, 2);
    gridCredito->addWidget(clLimite_, 0, 3);
    gridCredito->addWidget(etiqueta("lDisponible", QStringLiteral("DISPONIBLE:")), 0, 4);
    gridCredito->addWidget(clDisponible_, 0, 5);
    gridCredito->addWidget(etiqueta("lDias", QStringLiteral("DIAS:")), 0, 6);
    gridCredito->addWidget(Dias_, 0, 7);
    grid->addWidget(credito, ++fila, 0, 1, 4);

    IdVendedor_ = caja("IdVendedor");
    IdVendedor_->setMaximumWidth(140);
    IdVendedor_->setToolTip(QStringLiteral("[F1] o doble click para buscar un vendedor"));
    NombreVendedor_ = caja("NombreVendedor");
    grid->addWidget(etiqueta("lIdVendedor", QStringLiteral("VENDEDOR:")), ++fila, 0);
    grid->addWidget(IdVendedor_, fila, 1);
    grid->addWidget(etiqueta("lNombreVendedor", QStringLiteral("NOMBRE:")), fila, 2);
    grid->addWidget(NombreVendedor_, fila, 3);

    cbMoneda_ = ui::control<QComboBox>(tab, "cbMoneda");
    cbPago_ = ui::control<QComboBox>(tab, "cbPago");
    cbTipoPrecio_ = ui::control<QComboBox>(tab, "cbTipoPrecio");
    for (QComboBox* c : {cbMoneda_, cbPago_, cbTipoPrecio_}) {
        c->setMinimumWidth(220);
        // Keeps a long entry from widening the combo and, with it, the whole grid.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    grid->addWidget(etiqueta("lMoneda", QStringLiteral("MONEDA:")), ++fila, 0);
    grid->addWidget(cbMoneda_, fila, 1);
    grid->addWidget(etiqueta("lPago", QStringLiteral("FORMA DE PAGO:")), fila, 2);
    grid->addWidget(cbPago_, fila, 3);

    PImpuesto_ = caja("PImpuesto");
    PImpuesto_->setAlignment(Qt::AlignRight);
    PImpuesto_->setMaximumWidth(120);
    ui::FiltrarNumero(PImpuesto_);
    lPImpuesto_ = etiqueta("lPImpuesto", QStringLiteral("% DE IMPUESTO:"));
    grid->addWidget(etiqueta("lTipoPrecio", QStringLiteral("TIPO DE PRECIO:")), ++fila, 0);
    grid->addWidget(cbTipoPrecio_, fila, 1);
    grid->addWidget(lPImpuesto_, fila, 2);
    grid->addWidget(PImpuesto_, fila, 3);

    TasaRef_ = caja("TasaRef");
    TasaRef_->setAlignment(Qt::AlignRight);
    TasaRef_->setMaximumWidth(120);
    ui::FiltrarNumero(TasaRef_);
    ui::SeleccionarAlEntrar(TasaRef_);
    lTasaRef_ = etiqueta("lTasaRef", QStringLiteral("TASA:"));
    grid->addWidget(lTasaRef_, ++fila, 2);
    grid->addWidget(TasaRef_, fila, 3);

    Banco_ = caja("Banco");
    Boleta_ = caja("Boleta");
    for (QLineEdit* c : {Banco_, Boleta_}) ui::FiltrarMayusculas(c);
    grid->addWidget(etiqueta("lBanco", QStringLiteral("BANCO:")), ++fila, 0);
    grid->addWidget(Banco_, fila, 1);
    grid->addWidget(etiqueta("lBoleta", QStringLiteral("BOLETA:")), fila, 2);
    grid->addWidget(Boleta_, fila, 3);

    chkDetalla_ = ui::control<QCheckBox>(tab, "chkDetalla", QStringLiteral("Desglozar y/o Detallar Presentaciones"));
    tPrensa_ = ui::control<QCheckBox>(tab, "tPrensa", QStringLiteral("Aplicar Timbre de Prensa"));
    // Connected to clicked and not to toggled, because setChecked does not emit clicked. Loading a
    // stored order can thus tick the box without asking the question.
    connect(chkDetalla_, &QCheckBox::clicked, this, &frmMov_PedidosData::alMarcarDetalla);
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(chkDetalla_);
    marcas->addSpacing(24);
    marcas->addWidget(tPrensa_);
    marcas->addStretch();
    grid->addLayout(marcas, ++fila, 1, 1, 3);

    lBodegaIC_ = etiqueta("lBodegaIC", QStringLiteral("Bodega Destino:"));
    IdBodegaIC_ = ui::control<QComboBox>(tab, "IdBodegaIC");
    IdBodegaIC_->setMinimumWidth(220);
    // The choice is also kept in two members because validarCliente refills this list for an
    // intercompany customer and then puts the chosen warehouse back from them.
    connect(IdBodegaIC_, &QComboBox::activated, this, [this](int i) {
        bodegaICCodigo_ = Funciones::CodigoCombo(IdBodegaIC_, i);
        bodegaICTexto_ = IdBodegaIC_->itemText(i);
        ui::setTag(IdBodegaIC_, bodegaICCodigo_);
    });
    grid->addWidget(lBodegaIC_, ++fila, 0);
    grid->addWidget(IdBodegaIC_, fila, 1);
    mostrarIntercompania(false);

    auto* lay = new QVBoxLayout(tab);
    lay->addLayout(grid);
    lay->addStretch();

    // eventFilter depends on this list: without the filter a box gets no check on leaving, no F1
    // or double-click search, and no block on typed characters.
    for (QWidget* w : std::initializer_list<QWidget*>{IdCliente_, IdVendedor_, PImpuesto_, cbMoneda_, cbPago_}) w->installEventFilter(this);
    return tab;
}

QWidget* frmMov_PedidosData::construirEntrega()
{
    auto* tab = ui::control<QWidget>(this, "tabEntrega");
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    auto etiqueta = [&](const char* nombre, const QString& texto) {
        auto* l = ui::control<QLabel>(tab, nombre, texto);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };

    IdEntrega_ = ui::control<QComboBox>(tab, "IdEntrega");
    IdEntrega_->setMinimumWidth(260);
    IdEntrega_->setMaximumWidth(420);
    connect(IdEntrega_, &QComboBox::activated, this, [this](int i) {
        // The tag has to be set first, as MostrarTipoEntrega reads the delivery type from it.
        ui::setTag(IdEntrega_, Funciones::CodigoCombo(IdEntrega_, i));
        MostrarTipoEntrega();
    });
    grid->addWidget(etiqueta("lEntrega", QStringLiteral("TIPO DE ENTREGA:")), 0, 0);
    grid->addWidget(IdEntrega_, 0, 1, Qt::AlignLeft);

    lTransporte_ = etiqueta("lTransporte", QStringLiteral("TRANSPORTE:"));
    IdTransporte_ = ui::control<QComboBox>(tab, "IdTransporte");
    IdTransporte_->setMinimumWidth(260);
    IdTransporte_->setMaximumWidth(420);
    // This hidden box holds the transport code that a save sends, while the check in GrabaEnc
    // looks at the combo's tag. Both must change together, as they do in the handler below.
    idTran_ = ui::control<QLineEdit>(tab, "idTran");
    idTran_->hide();
    connect(IdTransporte_, &QComboBox::activated, this, [this](int i) {
        const QString codigo = Funciones::CodigoCombo(IdTransporte_, i);
        ui::setTag(IdTransporte_, codigo);
        idTran_->setText(codigo);
    });
    grid->addWidget(lTransporte_, 1, 0);
    grid->addWidget(IdTransporte_, 1, 1, Qt::AlignLeft);

    lDireccionEntrega_ = etiqueta("lDireccionEntrega", QStringLiteral("DIRECCION ENTREGA:"));
    IdDireccion_ = ui::control<QComboBox>(tab, "IdDireccion");
    Entrega_ = ui::control<QLineEdit>(tab, "Entrega");
    ui::FiltrarMayusculas(Entrega_);
    // Lets alSalir fill in the customer's address when this box is left empty.
    Entrega_->installEventFilter(this);
    cEntregaNew_ = ui::control<QPushButton>(tab, "cEntregaNew");
    cEntregaNew_->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    cEntregaNew_->setToolTip(QStringLiteral("Agregar direccion de Entrega"));
    cEntregaEdit_ = ui::control<QPushButton>(tab, "cEntregaEdit");
    cEntregaEdit_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    cEntregaEdit_->setToolTip(QStringLiteral("Modificar Direccion Seleccionada"));
    // The addresses are kept by the customer's own windows.
    for (QPushButton* b : {cEntregaNew_, cEntregaEdit_}) {
        b->setEnabled(false);
        b->setAutoDefault(false);
    }
    // A save sends both the address code from the tag and the text in Entrega_, so a choice
    // updates the two.
    connect(IdDireccion_, &QComboBox::activated, this, [this](int i) {
        ui::setTag(IdDireccion_, Funciones::CodigoCombo(IdDireccion_, i));
        Entrega_->setText(IdDireccion_->itemText(i));
    });
    auto* filaDireccion = new QHBoxLayout;
    filaDireccion->addWidget(IdDireccion_, 1);
    filaDireccion->addWidget(Entrega_, 1);
    filaDireccion->addWidget(cEntregaNew_);
    filaDireccion->addWidget(cEntregaEdit_);
    grid->addWidget(lDireccionEntrega_, 2, 0);
    grid->addLayout(filaDireccion, 2, 1);

    Fecha_Entrega_ = ui::control<QDateEdit>(tab, "Fecha_Entrega");
    Fecha_Entrega_->setCalendarPopup(true);
    Fecha_Entrega_->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    Fecha_Entrega_->setMinimumWidth(140);
    Fecha_Entrega_->installEventFilter(this);
    grid->addWidget(etiqueta("lFecha_Entrega", QStringLiteral("FECHA ENTREGA:")), 3, 0);
    grid->addWidget(Fecha_Entrega_, 3, 1, Qt::AlignLeft);

    Instrucciones_ = ui::control<QLineEdit>(tab, "Instrucciones");
    ui::FiltrarMayusculas(Instrucciones_);
    grid->addWidget(etiqueta("lInstrucciones", QStringLiteral("INSTRUCCIONES:")), 4, 0);
    grid->addWidget(Instrucciones_, 4, 1);

    auto* lay = new QVBoxLayout(tab);
    lay->addLayout(grid);
    lay->addStretch();
    return tab;
}

QWidget* frmMov_PedidosData::construirAdicionales()
{
    auto* tab = ui::control<QWidget>(this, "tabAdicionales");
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    auto etiqueta = [&](const char* nombre, const QString& texto) {
        auto* l = ui::control<QLabel>(tab, nombre, texto);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto* aviso = ui::control<QLabel>(
        tab, "lAdicionales",
        QStringLiteral("Información Adicional - Utilice los campos que considere necesarios, ninguno es obligatorio "));
    QFont f = aviso->font();
    f.setBold(true);
    aviso->setFont(f);

    OCCliente_ = ui::control<QLineEdit>(tab, "OCCliente");
    TextoA01_ = ui::control<QLineEdit>(tab, "TextoA01");
    TextoA02_ = ui::control<QLineEdit>(tab, "TextoA02");
    Intcoterm_ = ui::control<QComboBox>(tab, "Intcoterm");
    Intcoterm_->setMinimumWidth(160);
    connect(Intcoterm_, &QComboBox::activated, this,
            [this](int i) { ui::setTag(Intcoterm_, Funciones::CodigoCombo(Intcoterm_, i)); });
    lVencimiento_ = etiqueta("lVencimiento", QStringLiteral("Fecha de Vencimiento:"));
    // Unlike a QDateEdit this box can be empty, which an optional date needs. GrabaEnc uses
    // vacia() and fecha() to tell an empty box from an unreadable date.
    fVencimiento_ = new ui::CajaFecha(tab);
    fVencimiento_->setObjectName(QStringLiteral("fVencimiento"));
    fVencimiento_->setFixedWidth(120);

    grid->addWidget(etiqueta("lOCCliente", QStringLiteral("Orden de Compra del Cliente:")), 0, 0);
    grid->addWidget(OCCliente_, 0, 1);
    grid->addWidget(etiqueta("lTextoA01", QStringLiteral("No. Constancia Registro Exo:")), 1, 0);
    grid->addWidget(TextoA01_, 1, 1);
    grid->addWidget(etiqueta("lTextoA02", QStringLiteral("No. Reg. de la SAG:")), 2, 0);
    grid->addWidget(TextoA02_, 2, 1);
    grid->addWidget(etiqueta("lIntcoterm", QStringLiteral("Intcoterm:")), 3, 0);
    grid->addWidget(Intcoterm_, 3, 1, Qt::AlignLeft);
    grid->addWidget(lVencimiento_, 4, 0);
    grid->addWidget(fVencimiento_, 4, 1, Qt::AlignLeft);

    auto* lay = new QVBoxLayout(tab);
    lay->addWidget(aviso);
    lay->addSpacing(8);
    lay->addLayout(grid);
    lay->addStretch();
    return tab;
}

QString frmMov_PedidosData::serie() const { return Serie_->text(); }
// Empty or non-numeric text gives 0.
int frmMov_PedidosData::numero() const { return Numero_->text().toInt(); }
QString frmMov_PedidosData::idCliente() const { return IdCliente_->text(); }
base::Decimal frmMov_PedidosData::impuesto() const { return Numero(PImpuesto_->text()); }
// This and the next two getters take the code out of the text on display. An entry added to one of
// these combos must therefore keep the form that the parsing function expects.
QString frmMov_PedidosData::codigoMoneda() const { return CodigoMoneda(cbMoneda_->currentText()); }
QString frmMov_PedidosData::letraTipoPrecio() const { return LetraTipoPrecio(cbTipoPrecio_->currentText()); }
QString frmMov_PedidosData::codigoPago() const { return CodigoPago(cbPago_->currentText()); }
QString frmMov_PedidosData::param1() const { return Param1_->text(); }

// Any non-empty value switches this on, so even a parameter set to "N" counts as yes.
bool frmMov_PedidosData::noProgramada() const { return !Funciones::LeerParametro(QStringLiteral("NoProgramada")).isEmpty(); }

void frmMov_PedidosData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (cargada_) return;
    // Set before the loading starts, so that another show event arriving meanwhile does not load
    // the form twice. cargar runs first because the header read selects stored codes in the lists
    // it fills.
    cargada_ = true;
    cargar();
    activar();
}

// Ignores a reactivation before the first showing, and one arriving while a close is pending,
// which would otherwise read the order again.
void frmMov_PedidosData::alReactivar()
{
    if (cargada_ && !cerrando_) activar();
}

// What the form does once, when it is first shown.
void frmMov_PedidosData::cargar()
{
    cxImportar_->setVisible(Sesion::gIdInstalacion == 3);
    // Filled before any header is read, so that ponerCodigo can find the stored transport and
    // Incoterm instead of adding them as extra rows.
    Funciones::LlenarCombo(IdTransporte_, QStringLiteral("Nombre"), QStringLiteral("IdTran"), Transportes());
    Funciones::LlenarCombo(Intcoterm_, QStringLiteral("INICIALES"), QStringLiteral("IDTC"), Incoterms());
    // This parameter is compared with "SI", while others on this form use "S"; the comparison is
    // exact.
    tPrensa_->setVisible(Funciones::LeerParametro(QStringLiteral("TPrensa")) == QLatin1String("SI"));
    // Hiding does not empty these controls: GrabaEnc still reads and sends their values.
    if (Sesion::gIdInstalacion == 23) {
        for (QWidget* w : std::initializer_list<QWidget*>{PImpuesto_, lPImpuesto_, TasaRef_, lTasaRef_, chkDetalla_}) w->hide();
    }
    // Without the permission the seller cannot be typed or searched, since buscarVendedor and
    // alSalir test whether the box is enabled. The customer's own seller is still filled in by
    // validarCliente.
    if (!Funciones::TienePermiso(QStringLiteral("VX01"), Sesion::gIdUsuario, true)) {
        IdVendedor_->setEnabled(false);
        NombreVendedor_->setEnabled(false);
    }
    // A new order starts at the company's tax rate.
    if (PImpuesto_->text().isEmpty()) PImpuesto_->setText(Sesion::gIva.conMiles(2));
    TabPed_->setCurrentIndex(kTabCliente);
    Entrega_->hide();
    IdDireccion_->show();
    bodegaICCodigo_.clear();
    bodegaICTexto_.clear();
}

// Every activation: the first showing and each return from another window of the program.
void frmMov_PedidosData::activar()
{
    // The button disappears for the value "N" only; an absent parameter leaves it visible.
    cNuevoCliente_->setVisible(Funciones::LeerParametro(QStringLiteral("NuevoCliente")) != QLatin1String("N"));
    const bool vencimiento = Funciones::LeerParametro(QStringLiteral("FVencimientoPed")) == QLatin1String("S");
    lVencimiento_->setVisible(vencimiento);
    fVencimiento_->setVisible(vencimiento);
    if (pendienteNuevo_) {
        // Cleared before the work starts, so that a return from another window does not empty the
        // order being entered.
        pendienteNuevo_ = false;
        setTag(QString());
        NuevoPedido();
        return;
    }
    // Set by the seller search. Its return is skipped once, so the header, lines and delivery
    // types are not read again around the seller just chosen.
    if (saltarActivacion_) {
        saltarActivacion_ = false;
        return;
    }
    // Header changes not saved yet are the user's: the return from another window keeps them.
    if (!nuevo_ && !cambiado_ && !CargarEncabezado()) return;
    // Reached after a good header read, but also for a new order or one with unsaved edits, where
    // that read is skipped. A failed read stops above and leaves these lists alone.
    CargarLineas();
    CargarTiposEntrega();
}

// The connected signals report the user's input, not values set by code, so CargarEncabezado can
// fill the boxes without marking a change. Code that alters a box on the user's behalf has to set
// cambiado_ itself, as buscarVendedor does.
void frmMov_PedidosData::vigilarCambios()
{
    const auto marcar = [this] { cambiado_ = true; };
    for (QLineEdit* c : findChildren<QLineEdit*>())
        if (!c->isReadOnly()) connect(c, &QLineEdit::textEdited, this, marcar);
    for (QComboBox* c : findChildren<QComboBox*>()) connect(c, &QComboBox::activated, this, marcar);
    for (QCheckBox* c : findChildren<QCheckBox*>()) connect(c, &QCheckBox::clicked, this, marcar);
    // Qt emits this when the box loses the focus or Enter is pressed, so merely passing through
    // the date counts as a change.
    connect(Fecha_Entrega_, &QDateEdit::editingFinished, this, marcar);
}

// Resets the form for an empty order, taking date and time from the server and not from the
// workstation.
void frmMov_PedidosData::NuevoPedido()
{
    HabilitarEncabezado(true);
    const QDateTime ahora = Funciones::FechaServidor();
    fechaPedido_ = ahora.date();
    Fecha_->setText(fechaCorta(fechaPedido_));
    Fecha_Entrega_->setDate(fechaPedido_);
    Hora_->setText(print::format(ahora, QStringLiteral("HH:MM:SS")));
    Fecha_Entrega_->setEnabled(noProgramada());
    for (QLineEdit* c : {IdCliente_, Nit_, Nombre_, Direccion_, clEstado_, clLimite_, clDisponible_, Dias_, IdVendedor_,
                         NombreVendedor_, Entrega_, Instrucciones_, Banco_, Boleta_, OCCliente_, TextoA01_, TextoA02_})
        c->clear();
    fVencimiento_->limpiar();
    // With no validated customer on record, the next code entered counts as newly chosen and
    // brings its seller along.
    clienteValidado_.clear();
    LlenarTiposPrecio();
    // LlenarTiposPrecio has just selected a row; this undoes it so that no price type stands
    // before a customer is given. validarCliente fills the list again and then selects one.
    cbTipoPrecio_->setCurrentIndex(-1);
    // Both tabs stay closed until validarCliente accepts a customer and opens them.
    TabPed_->setTabEnabled(kTabProductos, false);
    TabPed_->setTabEnabled(kTabEntrega, false);
    cInfo_->setEnabled(false);
    // Runs after HabilitarEncabezado(true), which enables the currency combo; this call has to
    // disable it again.
    CargarMonedasSerie();
    CargarTiposEntrega();
    IdCliente_->setFocus();
}

// Locks what a saved order may no longer change. The seller boxes are left out because a
// permission governs them, so they may remain editable after a save. At installation 23 the
// payment combo keeps whatever state it has.
void frmMov_PedidosData::HabilitarEncabezado(bool habilitar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{IdCliente_, Nombre_, Direccion_, Nit_, PImpuesto_, TasaRef_, chkDetalla_,
                                                      tPrensa_, cbMoneda_, cbTipoPrecio_})
        w->setEnabled(habilitar);
    if (Sesion::gIdInstalacion != 23) cbPago_->setEnabled(habilitar);
}

// The types come from one of three sources: the series when PedidoParametro is "S", else series
// and customer together, or in mode "F" one fixed entry without a query. A type already chosen
// survives the refill, and is added again if the new list lacks it.
void frmMov_PedidosData::LlenarTiposPrecio()
{
    const QString texto = cbTipoPrecio_->currentText();
    cbTipoPrecio_->clear();
    std::optional<db::Statement> sentencia;
    if (Funciones::LeerParametro(QStringLiteral("PedidoParametro")) == QLatin1String("S"))
        sentencia = TiposPrecioSerie(Serie_->text());
    else if (Sesion::gFMode != QLatin1String("F"))
        sentencia = TiposPrecioCliente(Serie_->text(), IdCliente_->text());
    // An empty optional means that no query is needed. A query that fails leaves the list without
    // rows, and then the earlier text, if there was one, becomes its only entry.
    if (sentencia) {
        db::RecordSet rs;
        if (Funciones::Consultar(*sentencia, rs))
            for (; !rs.eof(); rs.next()) cbTipoPrecio_->addItem(rs.text(QStringLiteral("TipoP")));
    } else {
        cbTipoPrecio_->addItem(kTipoPrecioN);
    }
    if (!texto.isEmpty())
        ponerTexto(cbTipoPrecio_, texto);
    else if (cbTipoPrecio_->count() > 0)
        cbTipoPrecio_->setCurrentIndex(0);
}

void frmMov_PedidosData::CargarMonedasSerie()
{
    cbMoneda_->clear();
    db::RecordSet rs;
    if (Funciones::Consultar(MonedasSerie(Serie_->text()), rs))
        for (; !rs.eof(); rs.next())
            cbMoneda_->addItem(TextoMoneda(rs.text(QStringLiteral("IDMONEDA")), rs.text(QStringLiteral("DESCRIPCION"))));
    if (cbMoneda_->count() > 0) cbMoneda_->setCurrentIndex(0);
    // A new order is in its series' first currency.
    cbMoneda_->setEnabled(false);
}

void frmMov_PedidosData::GetMonedasPC(QComboBox* combo)
{
    combo->clear();
    db::RecordSet rs;
    if (Funciones::Consultar(MonedasPC(), rs))
        for (; !rs.eof(); rs.next())
            combo->addItem(TextoMoneda(rs.text(QStringLiteral("IDMONEDA")), rs.text(QStringLiteral("DESCRIPCION"))));
    if (combo->count() > 0) combo->setCurrentIndex(0);
}

void frmMov_PedidosData::CargarTiposEntrega()
{
    // The type chosen on the form (or read with the header) stays chosen across the refill.
    const QString codigo = ui::tag(IdEntrega_);
    Funciones::LlenarCombo(IdEntrega_, QStringLiteral("DESCRIPCION"), QStringLiteral("IDTIPOENTREGA"), TiposEntrega());
    if ((codigo.isEmpty() || !Funciones::SeleccionarCodigoCombo(IdEntrega_, codigo)) && IdEntrega_->count() > 0)
        IdEntrega_->setCurrentIndex(0);
    // Brings the tag in line with the row now selected. If the earlier type is no longer offered,
    // the tag takes the first row's code instead of keeping the old one.
    ui::setTag(IdEntrega_, Funciones::CodigoCombo(IdEntrega_));
    MostrarTipoEntrega();
}

void frmMov_PedidosData::MostrarTipoEntrega()
{
    const VistaEntrega v = PorTipoEntrega(int(Numero(ui::tag(IdEntrega_)).entero()));
    // For a type that asks for no change, the fields stay as the previous type left them.
    if (!v.cambia) return;
    for (QWidget* w : std::initializer_list<QWidget*>{lTransporte_, IdTransporte_}) w->setVisible(v.transporte);
    for (QWidget* w : std::initializer_list<QWidget*>{lDireccionEntrega_, IdDireccion_, cEntregaNew_, cEntregaEdit_})
        w->setVisible(v.direccion);
    Entrega_->hide();
}

void frmMov_PedidosData::GetDirEntrega()
{
    // Code and text are read first because LlenarCombo replaces the rows. ponerCodigo then selects
    // the address again, or adds it when the customer's list does not have it.
    const QString codigo = ui::tag(IdDireccion_);
    const QString texto = IdDireccion_->currentText();
    Funciones::LlenarCombo(IdDireccion_, QStringLiteral("Direccion"), QStringLiteral("IdDireccion"), Direcciones(IdCliente_->text()));
    ponerCodigo(IdDireccion_, codigo, texto);
}

// A failed read gives the same answer as a customer that is not intercompany, so the warehouse is
// not asked for in either case.
bool frmMov_PedidosData::EsClienteIntercompania()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(Intercompania(IdCliente_->text()), rs) || rs.eof()) return false;
    return rs.field(QStringLiteral("Existe")).toInt() > 0;
}

void frmMov_PedidosData::mostrarIntercompania(bool mostrar)
{
    lBodegaIC_->setVisible(mostrar);
    IdBodegaIC_->setVisible(mostrar);
}

bool frmMov_PedidosData::ValidarCliente() { return validarCliente(false); }

void frmMov_PedidosData::limpiarCliente()
{
    for (QLineEdit* c : {Nit_, Nombre_, Direccion_, clEstado_, clLimite_, clDisponible_, Dias_}) c->clear();
    // The seller goes only with a new order; an order already saved keeps the seller stored in it.
    if (nuevo_) {
        IdVendedor_->clear();
        NombreVendedor_->clear();
    }
    cbPago_->clear();
    Funciones::PrepararCombo(IdDireccion_);
    mostrarIntercompania(false);
    TabPed_->setTabEnabled(kTabProductos, false);
    TabPed_->setTabEnabled(kTabEntrega, false);
    cInfo_->setEnabled(false);
    clienteValidado_.clear();
}

void frmMov_PedidosData::reconstruirPagos()
{
    // The types allowing no more credit days than the customer has; the chosen one stays if offered.
    const QString actual = cbPago_->currentText().trimmed();
    // The text was trimmed before this clears it, and the rows are trimmed in the comparison too,
    // so padding does not hide a match. If the earlier type is not offered the first row is
    // selected.
    cbPago_->clear();
    db::RecordSet rs;
    if (Funciones::Consultar(FormasPago(IdCliente_->text()), rs))
        for (; !rs.eof(); rs.next())
            cbPago_->addItem(TextoPago(rs.text(QStringLiteral("IDTIPOPAGO")), rs.text(QStringLiteral("DESCRIPCION"))));
    int elegida = 0;
    for (int i = 0; i < cbPago_->count(); ++i)
        if (cbPago_->itemText(i).trimmed() == actual) elegida = i;
    if (cbPago_->count() > 0) cbPago_->setCurrentIndex(elegida);
}

// Reads the customer and brings everything that depends on it up to date: name, credit, price
// types, payments, addresses and open tabs. The name, NIT and address boxes are overwritten from
// the record on each successful read, also during a save. guardando only silences the message for
// an unknown customer, because GrabaEnc shows its own.
bool frmMov_PedidosData::validarCliente(bool guardando)
{
    const QString codigo = IdCliente_->text();
    db::RecordSet rs;
    // When the read fails nothing is cleared, since it says nothing about the customer.
    if (!Funciones::Consultar(SaldoCliente(codigo), rs)) {
        valido_ = false;
        return false;
    }
    if (rs.eof()) {
        // The typed code stays for the user to correct; what came from another customer goes.
        limpiarCliente();
        valido_ = false;
        // Leaving the box blank clears the customer's data without a complaint.
        if (!guardando && !codigo.trimmed().isEmpty()) Funciones::Mensaje(kClienteInvalido, QStringLiteral("ERROR"));
        return false;
    }
    Nit_->setText(rs.text(QStringLiteral("Nit")));
    Nombre_->setText(rs.text(QStringLiteral("Nombre")));
    Direccion_->setText(rs.text(QStringLiteral("Direccion")));
    Dias_->setText(rs.text(QStringLiteral("Dias")));
    // The customer's seller comes with a customer newly chosen; a seller chosen after it stays.
    if (nuevo_ && (codigo != clienteValidado_ || IdVendedor_->text().isEmpty())) IdVendedor_->setText(rs.text(QStringLiteral("Vendedor")));
    clEstado_->setText(rs.text(QStringLiteral("Estado")));
    clLimite_->setText(rs.field(QStringLiteral("Limite")).toDecimal().conMiles(2));
    clDisponible_->setText(rs.field(QStringLiteral("Disponible")).toDecimal().conMiles(2));
    // The value 2 is the one treated as blocked; other values pass.
    const bool bloqueado = rs.field(QStringLiteral("Bloqueado")).toInt() == 2;
    // Set after the seller decision above, which compares the typed code with the previous
    // customer. Set earlier, no customer would look newly chosen.
    clienteValidado_ = codigo;
    // Not during a save: the refill selects a first row when nothing is chosen, which would hide
    // an empty price type from the test that GrabaEnc makes next.
    if (!grabando_) LlenarTiposPrecio();
    reconstruirPagos();
    cInfo_->setEnabled(true);
    // A blocked customer keeps the data just shown and the delivery tab, but the products tab is
    // closed. Seller, addresses and warehouse are not read.
    if (bloqueado) {
        Funciones::Mensaje(kClienteBloqueado, QStringLiteral("ERROR"));
        valido_ = false;
        TabPed_->setTabEnabled(kTabProductos, false);
        TabPed_->setTabEnabled(kTabEntrega, true);
        return false;
    }
    TabPed_->setTabEnabled(kTabProductos, true);
    TabPed_->setTabEnabled(kTabEntrega, true);
    // For a saved order the callers CargarEncabezado and GrabaEnc check the seller themselves.
    if (nuevo_) ValidarVendedor();
    GetDirEntrega();
    const bool intercompania = EsClienteIntercompania();
    mostrarIntercompania(intercompania);
    if (intercompania) {
        Funciones::LlenarCombo(IdBodegaIC_, QStringLiteral("BODEGA"), QStringLiteral("IDBODEGA"), BodegasIC(codigo));
        // The refill dropped the selection, so the warehouse chosen or loaded earlier is put back
        // from the members.
        ponerCodigo(IdBodegaIC_, bodegaICCodigo_, bodegaICTexto_);
    }
    return true;
}

// An unknown seller and a failed read end alike: name cleared, result false. No message is shown
// here, so leaving the box stays quiet and GrabaEnc reports it at the save.
bool frmMov_PedidosData::ValidarVendedor()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(Vendedor(IdVendedor_->text()), rs) || rs.eof()) {
        NombreVendedor_->clear();
        valido_ = false;
        return false;
    }
    NombreVendedor_->setText(rs.text(QStringLiteral("NOMBRE")));
    return true;
}

// Copies the stored header into the boxes, then runs the customer and seller checks on them. The
// order counts: values that the checks use to restore a list are set before them, and values that
// they would overwrite are set after.
bool frmMov_PedidosData::CargarEncabezado()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(LeerEncabezado(Serie_->text(), numero()), rs)) return false;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (rs.eof() || r.codigo == 1) {
        Funciones::Mensaje(r.descripcion, QStringLiteral("ERROR"), ui::Icon::Critical);
        // Raised before the close is queued, so that focus changes and reactivations in between
        // start no further checks. The zero timer lets the running handlers finish before the
        // window closes and deletes itself.
        cerrando_ = true;
        QTimer::singleShot(0, this, &QWidget::close);
        return false;
    }
    auto texto = [&rs](const char* columna) { return rs.text(QLatin1String(columna)); };
    IdCliente_->setText(texto("IdCliente"));
    IdVendedor_->setText(texto("IdVendedor"));
    Entrega_->setText(texto("Entrega"));
    Instrucciones_->setText(texto("Instrucciones"));
    const QDateTime fecha = rs.field(QStringLiteral("Fecha")).toDateTime();
    fechaPedido_ = fecha.date();
    Fecha_->setText(fechaCorta(fechaPedido_));
    Hora_->setText(print::format(fecha, QStringLiteral("HH:MM:SS")));
    // Where delivery dates may be chosen the stored one is shown; elsewhere the box is locked on
    // the server's current date.
    if (noProgramada()) {
        Fecha_Entrega_->setEnabled(true);
        Fecha_Entrega_->setDate(rs.field(QStringLiteral("Fecha_Entrega")).toDate());
    } else {
        Fecha_Entrega_->setDate(Funciones::FechaServidor().date());
        Fecha_Entrega_->setEnabled(false);
    }
    // A delivery cannot precede its order: a stored date two days before the order date is moved
    // up to the order date.
    if (Fecha_Entrega_->date() < fechaPedido_) Fecha_Entrega_->setDate(fechaPedido_);
    TasaRef_->setText(rs.field(QStringLiteral("TasaRef")).toDecimal().conMiles(5));
    ponerTexto(cbMoneda_, TextoMoneda(texto("IdMoneda"), texto("Moneda")));
    // Set before validarCliente, whose refill of the price types keeps the text it finds here.
    ponerTexto(cbTipoPrecio_, TextoTipoPrecio(texto("IDTIPOPRECIO")));
    PImpuesto_->setText(rs.field(QStringLiteral("PImpuesto")).toDecimal().conMiles(2));
    Banco_->setText(texto("Banco"));
    Boleta_->setText(texto("Boleta"));
    OCCliente_->setText(texto("OCCliente"));
    TextoA01_->setText(texto("TextoA01"));
    TextoA02_->setText(texto("TextoA02"));
    // Only the tag is set now; CargarTiposEntrega further down fills the list and selects the row
    // for this code.
    ui::setTag(IdEntrega_, texto("IdTipoEntrega"));
    ponerCodigo(IdDireccion_, texto("IdDireccion"), texto("Entrega"));
    const db::Field vence = rs.field(QStringLiteral("fVencimiento"));
    fVencimiento_->setFecha(vence.isNull() ? QDate() : vence.toDate());
    idTran_->setText(texto("IdTran"));
    ponerCodigo(IdTransporte_, texto("IdTran"), texto("Transporte"));
    // Shown as stored: the breakdown question belongs to the user's own clicks.
    chkDetalla_->setChecked(texto("Desglozar") == QLatin1String("S"));
    // The mark is stored as a number, and exactly 1 means ticked.
    tPrensa_->setChecked(rs.field(QStringLiteral("Otros")).toDecimal() == base::Decimal(1));
    ponerCodigo(Intcoterm_, texto("IdTC"), texto("Iniciales"));
    // validarCliente reads these two members when it rebuilds the warehouse list, so they must
    // hold the stored values before it runs.
    bodegaICCodigo_ = texto("IdBodegaIC");
    bodegaICTexto_ = texto("BodegaIC");
    ponerCodigo(IdBodegaIC_, bodegaICCodigo_, bodegaICTexto_);
    Param1_->setText(texto("Tipo").trimmed());
    // Kept aside because validarCliente rebuilds the payment list. It is selected afterwards, and
    // added if the customer's present credit days no longer allow it.
    const QString pago = TextoPago(texto("IDTIPOPAGO"), texto("Pago"));

    // The result is ignored on purpose of display: an order whose customer is blocked or gone
    // still shows its header.
    validarCliente(false);
    ValidarVendedor();
    ponerTexto(cbPago_, pago);
    HabilitarEncabezado(false);
    CargarTiposEntrega();
    // Done at the end, when the boxes show what is stored; from here a change means that the user
    // made it.
    cambiado_ = false;
    return true;
}

// A closed tab is not entered, so the function keys do nothing there. The tab is switched first
// because a control on a hidden page is not visible and would be passed over. If the switch
// triggers a save that goes back to the customer tab, the focus request is dropped for the same
// reason.
void frmMov_PedidosData::irATab(int tab, QWidget* foco)
{
    if (!TabPed_->isTabEnabled(tab)) return;
    TabPed_->setCurrentIndex(tab);
    if (foco && foco->isEnabled() && foco->isVisible()) foco->setFocus();
}

void frmMov_PedidosData::alCambiarTab(int tab)
{
    const int antes = tabAnterior_;
    // Updated before GrabaEnc, which may switch back and call this method again. Going from tab 0
    // to 2 with a refused save, the inner call sees 2 and 0 and does not save a second time.
    tabAnterior_ = tab;
    if (antes == kTabCliente && tab != kTabCliente) {
        CargarLineas();
        GrabaEnc();
    }
    // The save above may have returned to the customer tab, so the current index is compared again
    // before the focus moves.
    if (TabPed_->currentIndex() == kTabEntrega && tab == kTabEntrega) {
        QWidget* foco = noProgramada() ? static_cast<QWidget*>(Fecha_Entrega_) : IdEntrega_;
        if (foco->isEnabled() && foco->isVisible()) foco->setFocus();
    }
}

// Checks the whole header, then writes it with one statement. Each refusal leaves before the write
// with nuevo_ and cambiado_ untouched, so the user can correct and save again. Some checks also
// fill or switch boxes, which is why the values are collected only after the last of them.
bool frmMov_PedidosData::GrabaEnc()
{
    // A null control is allowed: the tab is switched and the focus left alone.
    auto alCliente = [this](QWidget* foco) {
        TabPed_->setCurrentIndex(kTabCliente);
        if (foco && foco->isEnabled() && foco->isVisible()) foco->setFocus();
    };

    valido_ = true;
    grabando_ = true;
    const bool clienteValido = validarCliente(true);
    grabando_ = false;
    // Tested before the customer's result, so when both are wrong the user hears about the price
    // type first.
    if (cbTipoPrecio_->currentText().isEmpty()) {
        Funciones::MostrarError(kSinTipoPrecio);
        return false;
    }
    if (!clienteValido) {
        Funciones::Mensaje(kClienteInvalido, QStringLiteral("ERROR"));
        alCliente(IdCliente_);
        return false;
    }
    if (!ValidarVendedor()) {
        Funciones::Mensaje(kVendedorInvalido, QStringLiteral("ERROR"));
        alCliente(IdVendedor_);
        return false;
    }
    // In mode "F" the reference rate must be given; an amount of zero counts as missing.
    if (Sesion::gFMode == QLatin1String("F") && Numero(TasaRef_->text()).esCero()) {
        Funciones::Mensaje(kTasaObligatoria, QStringLiteral("Error"));
        alCliente(TasaRef_);
        return false;
    }
    // The check returns the name of the box to complete, or nothing when the deposit is in order.
    if (const auto caja = RevisarDeposito(Sesion::gIdInstalacion, Banco_->isEnabled(), cbPago_->currentText(), Banco_->text(),
                                          Boleta_->text())) {
        Funciones::Mensaje(kDepositoIncompleto, QStringLiteral("Error"));
        alCliente(*caja == QLatin1String("Banco") ? Banco_ : Boleta_);
        return false;
    }
    // A new order is saved when the user first leaves the customer tab, before the delivery tab
    // was reached, so these demands wait until the order exists. Types 4 and 5 need a transport
    // and type 2 an address.
    if (!nuevo_) {
        const int tipo = int(Numero(Funciones::CodigoCombo(IdEntrega_)).entero());
        if ((tipo == 4 || tipo == 5) && Numero(ui::tag(IdTransporte_)).esCero()) {
            Funciones::MostrarError(kSinTransporte);
            return false;
        }
        if (tipo == 2) {
            // An empty text is first taken from the address shown in the combo; the save stops
            // only if that is empty too.
            if (Entrega_->text().isEmpty()) Entrega_->setText(IdDireccion_->currentText());
            if (Entrega_->text().isEmpty()) {
                Funciones::MostrarError(kSinDireccion);
                return false;
            }
        }
    }
    // An empty box is allowed. What stops the save is a box with content that does not give a
    // date.
    if (!fVencimiento_->vacia() && !fVencimiento_->fecha()) {
        Funciones::MostrarError(kVencimientoInvalido);
        irATab(kTabAdicionales, fVencimiento_);
        return false;
    }

    db::RecordSet rs;
    if (!Funciones::Consultar(LineasSerie(Serie_->text()), rs)) return false;
    if (!rs.eof()) MaxLineas_->setText(rs.text(QStringLiteral("LINEAS")));

    if (!Funciones::Consultar(Tasa(CodigoMoneda(cbMoneda_->currentText()), CodigoPago(cbPago_->currentText())), rs)) return false;
    const db::Respuesta tasa = db::leerRespuesta(rs);
    // Here any code other than 0 is a refusal, unlike the export query below, where code 1 is the
    // answer yes.
    if (tasa.codigo != 0) {
        Funciones::Mensaje(tasa.descripcion, QStringLiteral("ERROR"));
        return false;
    }
    tasaG_ = rs.field(QStringLiteral("TASA")).toDecimal();

    if (!Funciones::Consultar(SerieExportacion(Serie_->text()), rs)) return false;
    if (db::leerRespuesta(rs).codigo == 1) {
        // An export goes without tax and in dollars, whatever was chosen.
        ponerTexto(cbTipoPrecio_, kTipoPrecioN);
        // Looks for the dollar row by its code, since its description may differ. With no such row
        // the fixed export text is added and selected.
        int usd = -1;
        for (int i = 0; i < cbMoneda_->count(); ++i)
            if (CodigoMoneda(cbMoneda_->itemText(i)) == QLatin1String("USD")) usd = i;
        if (usd >= 0)
            cbMoneda_->setCurrentIndex(usd);
        else
            ponerTexto(cbMoneda_, kMonedaExportacion);
    }

    // Asked only while the order is being created. An empty message for the returned code lets the
    // save go on.
    if (nuevo_ && Funciones::LeerParametro(QStringLiteral("FEL")) == QLatin1String("S")) {
        if (!Funciones::Consultar(Exencion(Serie_->text(), IdCliente_->text(), LetraTipoPrecio(cbTipoPrecio_->currentText())), rs))
            return false;
        const QString mensaje = MensajeExencion(db::leerRespuesta(rs).codigo);
        if (!mensaje.isEmpty()) {
            Funciones::MostrarError(mensaje);
            alCliente(nullptr);
            return false;
        }
    }

    // An intercompany order needs a target warehouse. The choice is restored from the members
    // first, so the test looks at the remembered code and not at what the tag held.
    if (EsClienteIntercompania()) {
        ponerCodigo(IdBodegaIC_, bodegaICCodigo_, bodegaICTexto_);
        if (ui::tag(IdBodegaIC_).isEmpty()) {
            Funciones::MostrarError(kSinBodegaDestino);
            alCliente(IdBodegaIC_);
            return false;
        }
    }

    // Currency, payment and price type travel as displayed texts, while delivery type, address,
    // warehouse and Incoterm travel as the codes in the combos' tags.
    Encabezado e;
    e.serie = Serie_->text();
    e.numero = numero();
    e.idCliente = IdCliente_->text();
    e.nombre = Nombre_->text();
    e.nit = Nit_->text();
    e.direccion = Direccion_->text();
    e.pago = cbPago_->currentText();
    e.tasaG = tasaG_;
    e.dias = Dias_->text();
    e.usuario = Sesion::gIdUsuario;
    e.entrega = Entrega_->text();
    // Without NoProgramada the server's current date is sent, whatever the locked box shows.
    e.fechaEntrega = noProgramada() ? Fecha_Entrega_->date() : Funciones::FechaServidor().date();
    e.instrucciones = Instrucciones_->text();
    e.moneda = cbMoneda_->currentText();
    e.tipoPrecio = cbTipoPrecio_->currentText();
    e.impuesto = PImpuesto_->text();
    e.idVendedor = IdVendedor_->text();
    e.banco = Banco_->text();
    e.boleta = Boleta_->text();
    e.tasaRef = TasaRef_->text();
    e.desglozar = chkDetalla_->isChecked();
    e.prensa = tPrensa_->isChecked();
    e.idTipoEntrega = ui::tag(IdEntrega_);
    e.idTran = idTran_->text();
    e.idDireccion = ui::tag(IdDireccion_);
    e.ocCliente = OCCliente_->text();
    e.textoA01 = TextoA01_->text();
    e.textoA02 = TextoA02_->text();
    e.idBodegaIC = ui::tag(IdBodegaIC_);
    e.idTC = ui::tag(Intcoterm_);
    e.tipo = Param1_->text();
    // An unreadable date was refused above, so no value here means that the box is empty.
    e.vencimiento = fVencimiento_->fecha();
    // A refusal has been shown; a new order stays new, so the next save creates it.
    if (!Funciones::Grabar(Grabar(e, nuevo_))) return false;
    // From here a further save updates the order instead of creating it, and the next activation
    // reads the header again because no edits are pending.
    nuevo_ = false;
    cambiado_ = false;
    HabilitarEncabezado(false);
    return true;
}

// Runs after the box has already changed, for ticking and unticking alike. Answering No takes back
// a tick; an unticked box stays unticked whatever the answer.
void frmMov_PedidosData::alMarcarDetalla(bool marcado)
{
    const ui::Answer a = ui::messages().box(kTituloDesglozar, PreguntaDesglozar(), ui::Icon::Question, ui::Buttons::YesNo);
    if (a == ui::Answer::No && marcado) chkDetalla_->setChecked(false);
}

void frmMov_PedidosData::buscarCliente()
{
    // The box is locked once the order is saved, and the search must then not replace the
    // customer.
    if (!IdCliente_->isEnabled()) return;
    ui::ProtocoloConsulta p;
    p.tipo = 2;
    p.origen = this;
    p.txtDestino = IdCliente_;
    p.foco = IdCliente_;
    frmCat_ListasPreciosCliNew::Mostrar(std::move(p));
}

void frmMov_PedidosData::buscarVendedor()
{
    if (!IdVendedor_->isEnabled()) return;
    // Choosing a seller ends with a return to this form; the flag makes activar skip that return.
    saltarActivacion_ = true;
    ui::ProtocoloConsulta p;
    p.tipo = 10;
    p.modoRetorno = QStringLiteral("TXT");
    p.origen = this;
    p.txtDestino = IdVendedor_;
    p.objDestino = NombreVendedor_;
    p.foco = IdVendedor_;
    // The search fills the box from code, which does not emit textEdited, so the change has to be
    // marked here or a later activation could read the old seller back.
    p.alElegir = [this](const ui::Fila&) {
        cambiado_ = true;
        return true;
    };
    zConsultas::Mostrar(std::move(p));
}

void frmMov_PedidosData::nuevoCliente()
{
    // The customer record in new-customer mode; it writes nothing back and this order stays as it is.
    shell::ArgumentosVentana a{this};
    a.nuevo = true;
    a.tag = QStringLiteral("2");
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ClientesData"), a)) abrirHija(w);
}

void frmMov_PedidosData::verInfo()
{
    // Closes the info window opened before, which may show another customer, so that one at most
    // belongs to this form.
    if (info_) info_->close();
    shell::ArgumentosVentana a{this};
    a.valores = {{QStringLiteral("IdCliente"), IdCliente_->text()}, {QStringLiteral("Nombre"), Nombre_->text()}};
    QWidget* w = shell::CrearVentana(QStringLiteral("frmInfo"), a);
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    info_ = w;
    w->show();
}

void frmMov_PedidosData::closeEvent(QCloseEvent* event)
{
    ui::Ventana::closeEvent(event);
    // The base class may refuse the close, and then the form must go on working. The flag is
    // raised only for a real close, where it stops the checks that run when a box loses the focus.
    if (!event->isAccepted()) return;
    cerrando_ = true;
    if (info_) info_->close();
}

// Runs the check that belongs to the box just left. Customer and seller are checked only while
// enabled, so a locked box starts no read.
void frmMov_PedidosData::alSalir(QObject* caja)
{
    if (caja == IdCliente_) {
        if (IdCliente_->isEnabled()) ValidarCliente();
    } else if (caja == IdVendedor_) {
        if (IdVendedor_->isEnabled()) ValidarVendedor();
    } else if (caja == PImpuesto_) {
        PImpuesto_->setText(ImpuestoAlSalir(PImpuesto_->text()));
    } else if (caja == Entrega_) {
        // An empty delivery address takes the customer's main address.
        if (Entrega_->text().isEmpty()) Entrega_->setText(Direccion_->text());
    } else if (caja == Fecha_Entrega_) {
        if (Fecha_Entrega_->isEnabled() && Fecha_Entrega_->date() < fechaPedido_) {
            Funciones::Mensaje(kFechaEntregaAnterior, QStringLiteral("Error"), ui::Icon::Critical);
            // Postponed until the focus change in progress is over; a direct setFocus would be
            // overridden by the control that is receiving the focus.
            QTimer::singleShot(0, Fecha_Entrega_, [this] { Fecha_Entrega_->setFocus(); });
        }
    }
}

bool frmMov_PedidosData::eventFilter(QObject* objeto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::FocusOut: {
        // Leaving a box for another control of the form; a box or another window taking the focus is not.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(evento)->reason();
        // A message box or another window also takes the focus away. Without these tests a check
        // would run again when its own message opens, or while the form is closing or disabled.
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && !cerrando_ && isEnabled()) alSalir(objeto);
        break;
    }
    case QEvent::KeyPress: {
        // A key counts as typing when its text is printable. Arrows carry no text and Enter gives
        // a control character, so both pass, while a letter or space is swallowed before the combo
        // can jump to a matching row.
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_F1 && objeto == IdCliente_) {
            buscarCliente();
            return true;
        }
        if (k->key() == Qt::Key_F1 && objeto == IdVendedor_) {
            buscarVendedor();
            return true;
        }
        // The currency and payment lists choose by arrows and mouse only.
        if ((objeto == cbMoneda_ || objeto == cbPago_) && !k->text().isEmpty() && k->text().at(0).isPrint()) return true;
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (objeto == IdCliente_) {
            buscarCliente();
            return true;
        }
        if (objeto == IdVendedor_) {
            buscarVendedor();
            return true;
        }
        break;
    default: break;
    }
    // What was not handled above goes to the base class, which may filter events of its own.
    return ui::Ventana::eventFilter(objeto, evento);
}
