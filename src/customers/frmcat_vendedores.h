#pragma once
#include "customers/frmcat_vendedores_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

// The seller catalog (menu VC0): a search, the grid of sellers and their state. It opens the seller
// window to create or change one and deletes without asking; the database refuses a seller still in use.
class frmCat_VendedoresCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_VendedoresCon(const shell::ArgumentosVentana& argumentos = {});

public slots:
    // Reloads the grid with the current search text (the seller window's save calls it).
    void getVendedoresData();
    void Nuevo();
    void Modificar();
    void Eliminar();

private:
    void abrirDatos(bool nuevo, const QString& codigo);
    QLineEdit* tConsulta_ = nullptr;
    ui::Lista<frmCat_VendedoresLogica::FilaVendedor, ui::VistaTabla> vsData_;
};

// One seller: "Generales" (the record and its commission rates) and "Metas" (its goals by year, hidden
// while a new seller is created). A save the server accepts emits grabado and closes.
class frmCat_VendedoresData : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        bool nuevo = false;
        QString idVendedor;
    };
    static frmCat_VendedoresData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_VendedoresData(const Apertura& apertura);

    QString codigo() const;

public slots:
    void Grabar();
    // Reloads the commission rates of the seller.
    void GetComisiones();
    // Fills the year list again, keeping the year shown when it is still there, and loads its goals.
    void LlenarAnios();
    // The goals of the year chosen; with no year listed, the year list is filled again instead.
    void CargarMetas();
    void NuevaMeta();
    void MetaGrabada(const QString& anio);
    void EliminarMeta();
    void NuevaComision();
    void EditarComision();
    void EliminarComision();

signals:
    void grabado(const QString& idVendedor);

protected:
    void alAbrir() override;

private:
    void cargar();
    void abrirComision(bool nueva, qint64 idTabla);

    bool nuevo_;
    QTabWidget* tabs_ = nullptr;
    QWidget* tabMetas_ = nullptr;
    QLineEdit* IDVENDEDOR_ = nullptr;
    QLineEdit* NOMBRE_ = nullptr;
    QLineEdit* EMAIL_ = nullptr;
    QLineEdit* TELEFONOS_ = nullptr;
    QLineEdit* MOVIL_ = nullptr;
    QLineEdit* TELCASA_ = nullptr;
    QCheckBox* chkActivo_ = nullptr;
    QComboBox* IdSegmento_ = nullptr;
    QComboBox* IdCanal_ = nullptr;
    ui::Lista<frmCat_VendedoresLogica::FilaComision> lvComisiones_;
    QComboBox* IdAno_ = nullptr;
    ui::Lista<frmCat_VendedoresLogica::FilaMeta, ui::VistaTabla> vsData_;
};
