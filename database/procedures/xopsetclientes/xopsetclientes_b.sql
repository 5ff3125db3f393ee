CREATE OR REPLACE FUNCTION xopsetclientes_b(
    p_tcliente integer, p_nombre text DEFAULT '', p_direccion text DEFAULT '', p_nit text DEFAULT '', p_razon text DEFAULT '',
    p_telefono text DEFAULT '', p_email text DEFAULT '', p_perceptor text DEFAULT 'N', p_feidtipodocumento text DEFAULT '',
    p_fenumerodocumento text DEFAULT '', p_postalcode text DEFAULT '', p_idactividad text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE sql AS $$
    SELECT * FROM grabar_cliente_mostrador(true, p_tcliente, p_nombre, p_direccion, p_nit, p_razon, p_telefono, p_email,
                                           p_perceptor, p_feidtipodocumento, p_fenumerodocumento, p_postalcode, p_idactividad)
$$;
