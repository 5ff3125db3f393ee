-- The checks a customer record passes before it is stored, as the create and the update share them:
-- NULL when it may be stored, else the refusal.
CREATE OR REPLACE FUNCTION revisar_cliente(p_nombre text, p_direccion text, p_telefono text, p_nit text, p_idactividad text,
                                           p_vendedor text, p_limite numeric, p_dias integer, p_gracia integer,
                                           p_maxd numeric, p_idsegmentovta integer, p_idcanalvta integer,
                                           p_dia_pago text, p_fel integer, p_feidtipodocumento text)
RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF btrim(coalesce(p_nombre, '')) = '' THEN RETURN 'EL NOMBRE ES OBLIGATORIO'; END IF;
    IF btrim(coalesce(p_direccion, '')) = '' THEN RETURN 'LA DIRECCION ES OBLIGATORIA'; END IF;
    IF btrim(coalesce(p_telefono, '')) = '' THEN RETURN 'EL TELEFONO ES OBLIGATORIO'; END IF;
    IF btrim(coalesce(p_nit, '')) = '' THEN RETURN 'EL NIT ES OBLIGATORIO'; END IF;
    IF NOT EXISTS (SELECT 1 FROM vendedores WHERE idvendedor = p_vendedor) THEN RETURN 'EL VENDEDOR NO EXISTE'; END IF;
    IF coalesce(p_idactividad, '') <> '' AND NOT EXISTS (SELECT 1 FROM fesv_actividades WHERE idactividad = p_idactividad) THEN
        RETURN 'LA ACTIVIDAD ECONOMICA NO EXISTE';
    END IF;
    IF coalesce(p_limite, 0) < 0 OR coalesce(p_limite, 0) >= 1000000000000 THEN RETURN 'EL LIMITE DE CREDITO NO ES VALIDO'; END IF;
    IF coalesce(p_dias, 0) < 0 OR coalesce(p_gracia, 0) < 0 THEN RETURN 'LOS DIAS DE CREDITO NO SON VALIDOS'; END IF;
    IF coalesce(p_maxd, 0) NOT BETWEEN 0 AND 100 THEN RETURN 'EL DESCUENTO MAXIMO DEBE ESTAR ENTRE 0 Y 100'; END IF;
    IF coalesce(p_idsegmentovta, 0) <> 0 AND NOT EXISTS (SELECT 1 FROM segmentoventa WHERE idsegmentoventa = p_idsegmentovta) THEN
        RETURN 'EL SEGMENTO DE VENTA NO EXISTE';
    END IF;
    IF coalesce(p_idcanalvta, 0) <> 0 AND NOT EXISTS (SELECT 1 FROM canalventa WHERE idcanalventa = p_idcanalvta) THEN
        RETURN 'EL CANAL DE VENTA NO EXISTE';
    END IF;
    IF coalesce(p_dia_pago, '') !~ '^[1-6]*$' THEN RETURN 'LOS DIAS DE PAGO NO SON VALIDOS'; END IF;
    IF coalesce(p_fel, 0) NOT BETWEEN 0 AND 99 THEN RETURN 'EL ESCENARIO FEL NO ES VALIDO'; END IF;
    IF coalesce(p_feidtipodocumento, '') <> '' AND NOT EXISTS (SELECT 1 FROM fe_tipos_documento WHERE idtipodocumento = p_feidtipodocumento) THEN
        RETURN 'EL TIPO DE DOCUMENTO NO EXISTE';
    END IF;
    RETURN NULL;
END $$;
