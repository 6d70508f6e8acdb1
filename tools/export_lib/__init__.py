"""What tools/export is made of: one module per step of turning a problem folder into a judge's
package (amalgamated sources, configuration, test data, the package itself, its check)."""
